/*
 * Checks how `Animator` and `ClipPlayer` pose objects, raise events and move between states. The
 * fixture spawns a figure from JSON with a `Lamp` and an `Arm` child; tests drive it by parameters
 * or `Play`, advance the harness, and read the result from the arm's transform and the lamp's
 * counter. Most expected values are the clip's keys interpolated at the elapsed time, so a change
 * to a key, fade or length in the JSON changes the numbers below it.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Content.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

constexpr float Close = 1e-3F;

// The target for tracks and events: `tint` is a property that clips can drive, and the methods are
// what events call by name, such as `.:Lamp.Blink`.
class Lamp : public Component {
    ENGINE_TYPE(Lamp);

public:
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    void Blink() { ++blinks; }
    void Burst() { DestroyImmediate(Owner()); }
    // Switches the other animator off and on within one event, so it ends up enabled but freshly
    // started.
    void Restart() {
        other->SetEnabled(false);
        other->SetEnabled(true);
    }

    int blinks = 0;
    Handle<Animator> other;

private:
    Color _tint;
};

// Tracks and events find members by these strings, so they must match the names in the JSON below.
ENGINE_DESCRIBE(Lamp, Component, "Test.Animation.Lamp") {
    type.Property("tint", &Lamp::Tint, &Lamp::SetTint);
    type.Method("Blink", &Lamp::Blink);
    type.Method("Burst", &Lamp::Burst);
    type.Method("Restart", &Lamp::Restart);
}

class Animation : public Test {
protected:
    // Puts the driver under test beside a lamp. `fields` is the driver's JSON and goes in as an
    // argument, so its braces need no doubling, unlike those of the format string. Each call
    // points `figure`, `lamp` and `arm` at the newest figure; an earlier one lives on in the
    // engine.
    template <class Driver>
    Handle<Driver> Spawn(std::string_view fields) {
        figure = engine.Spawn(fmt::format(R"({{"components": {{"Lamp": {{}}, "{}": {}}},
                                              "children": [{{"name": "Arm", "position": [0, 5, 0]}}]}})",
                                          TypeOf<Driver>().Name(), fields));
        lamp = figure->GetComponent<Lamp>();
        arm = figure->Find("Arm")->GetTransform();
        return figure->GetComponent<Driver>();
    }

    // The arm rests at y 5 and `Run` holds it at 7, so any height between them comes from a fade.
    // `Cheer` scales it from 1 to 3 in half a second. The transition to `Cheer` names no source
    // and applies from any state; the one back to `Idle` has no condition and is taken when the
    // clip ends.
    Handle<Animator> SpawnRunner() {
        return Spawn<Animator>(R"({"graph": {
            "bools": ["IsRunning"], "triggers": ["Win"],
            "states": {
                "Idle": null,
                "Run": {"loop": true, "length": 1, "tracks": {"Arm:position": [[0, [0, 7, 0]]]}},
                "Cheer": {"name": "cheer", "tracks": {"Arm:scale": [[0, 1], [0.5, 3]]}}},
            "transitions": [
                {"to": "Cheer", "when": "Win"},
                {"from": "Idle", "to": "Run", "when": "IsRunning", "fade": 0.2},
                {"from": "Run", "to": "Idle", "unless": "IsRunning", "fade": 0.2},
                {"from": "Cheer", "to": "Idle"}]}})");
    }

    // Comes first so that it outlives the handles below. `Lamp` has to be registered before any
    // content can name it.
    Harness engine{{.registerTypes = [](TypeRegistry& types) { types.Add<Lamp>(); }}};
    Handle<SceneObject> figure;
    Handle<Lamp> lamp;
    Handle<Transform> arm;
};

TEST_F(Animation, ManualSamplingPosesEveryKindOfPropertyAndNothingAdvancesIt) {
    const auto player = Spawn<ClipPlayer>(R"({"clips": [{"name": "wave", "events": [[0.5, ".:Lamp.Blink"]], "tracks": {
        "Arm:position": [[0, 0], [2, [8, 0, 0], "InQuad"]],
        "Arm:rotation": [[0, 0], [2, [0, 400, 0]]],
        "Arm:active": [[0, false], [1.5, true]],
        ".:Lamp.tint": [[0, "#000000"], [2, "#FF0000"]]}}]})");
    const auto state = player->FindState("wave");
    // No length is given, so the last key sets it.
    EXPECT_EQ(state->Length(), 2);

    state->SetNormalizedTime(0.5F);
    // The state is enabled only around `Sample`, so the second that follows must leave the pose
    // alone.
    state->SetEnabled(true);
    player->Sample();
    state->SetEnabled(false);
    engine.Seconds(1);

    // Half of the clip is 1 s. `InQuad` turns 0.5 into 0.25, and 8 * 0.25 = 2; the rotation is
    // linear, so 400 * 0.5 = 200. The arm stays inactive because its key at 1.5 s is not reached,
    // and sampling raises no event although 0.5 s has been passed.
    EXPECT_NEAR(arm->LocalPosition().x, 2, Close);
    EXPECT_NEAR(arm->LocalEulerAngles().y, 200, Close);
    EXPECT_FALSE(arm->Owner().ActiveSelf());
    EXPECT_EQ(lamp->Tint(), (Color{0.5F, 0, 0, 1}));
    EXPECT_EQ(lamp->blinks, 0);
}

TEST_F(Animation, APlayedClipEndsOnItsLastPoseAndStopsTheOthersUnlessToldToKeepThem) {
    const auto player = Spawn<ClipPlayer>(R"({"autoPlay": true, "clips": [
        {"name": "idle", "loop": true, "length": 1}, {"name": "grow", "tracks": {"Arm:scale": [[0, 1], [0.25, 2]]}}]})");

    // `grow` is over after 0.25 s and leaves the arm at scale 2, while the looping `idle` plays on
    // beside it.
    player->Play("grow", PlayMode::KeepOthers);
    engine.Seconds(2);
    EXPECT_EQ(arm->LocalScale(), Vec3(2));
    EXPECT_FALSE(player->IsPlaying("grow"));
    EXPECT_TRUE(player->IsPlaying("idle"));

    player->Play("grow");
    engine.Frame(0.05);
    // Playing again starts from the beginning: 0.05 s of 0.25 s is a fifth of the way from 1 to 2.
    // Without `KeepOthers` the call also stops `idle`.
    EXPECT_NEAR(arm->LocalScale().x, 1.2F, Close);
    EXPECT_FALSE(player->IsPlaying("idle"));
    EXPECT_FALSE(player->Play("shrink"));
}

TEST_F(Animation, EventsAreRaisedOncePerPassEvenWhenAFrameSpansSeveral) {
    Spawn<Animator>(R"({"speed": 10, "graph": {"states": {"Loop": {
        "loop": true, "events": [[0, ".:Lamp.Blink"], [0.25, ".:Lamp.Blink"]]}}}})");

    engine.Frame(0.06);
    // The last event makes the loop 0.25 s long, and 0.06 s at speed 10 covers 0.6 s of it. The
    // passes raise 2, 2 and 1 events: the third has only begun.
    EXPECT_EQ(lamp->blinks, 5);
    engine.Frame(0.01);
    // From 0.6 to 0.7 s no event time is crossed.
    EXPECT_EQ(lamp->blinks, 5);
    engine.Frame(0.01);
    // Reaching 0.8 s crosses 0.75, where the end of one pass and the start of the next each raise
    // an event.
    EXPECT_EQ(lamp->blinks, 7);
}

// Two events share one time, and the first destroys the figure, so the animator has to stop before
// the second, whose target is gone.
TEST_F(Animation, AnEventMayDestroyItsOwnObject) {
    Spawn<Animator>(R"({"graph": {"states": {"Hide": {"events": [[0.1, ".:Lamp.Burst"], [0.1, ".:Lamp.Blink"]]}}}})");
    engine.Seconds(0.2);
    EXPECT_FALSE(figure);
}

TEST_F(Animation, OneSwitchedOffAndOnByAnEarlierOnesEventWaitsForTheNextFrame) {
    Spawn<Animator>(
        R"({"graph": {"states": {"Loop": {"loop": true, "length": 1, "events": [[0, ".:Lamp.Restart"]]}}}})");
    // The next `Spawn` replaces `lamp`, so the first one is kept to link it to the second
    // animator.
    const Handle<Lamp> first = lamp;
    first->other = Spawn<Animator>(
        R"({"graph": {"states": {"Loop": {"loop": true, "length": 1, "events": [[0, ".:Lamp.Blink"]]}}}})");

    engine.Frame(0.1);
    // The first animator runs earlier and restarts the second one, which then sits out this frame.
    // Its event at time 0 comes a frame later; the first clip's loop of 1 s raises no second
    // restart by then.
    EXPECT_EQ(lamp->blinks, 0);
    engine.Frame(0.1);
    EXPECT_EQ(lamp->blinks, 1);
}

TEST_F(Animation, ABoolCrossFadesIntoAStateAndBackToTheAuthoredPose) {
    const auto animator = SpawnRunner();

    animator->SetBool("IsRunning", true);
    engine.Seconds(0.1);
    // Halfway through the fade of 0.2 s, the arm is halfway from 5 to 7.
    EXPECT_NEAR(arm->LocalPosition().y, 6, Close);
    engine.Seconds(1.4);
    EXPECT_EQ(arm->LocalPosition().y, 7);
    // The reported time counts on past the loop's length of 1: after 1.5 s it is 1.5, not 0.5.
    EXPECT_THAT(animator->CurrentState(), FieldsAre(HashedName("Run"), FloatNear(1.5F, Close), 1, true));

    animator->SetBool("IsRunning", false);
    engine.Seconds(0.3);
    EXPECT_EQ(arm->LocalPosition().y, 5);
}

TEST_F(Animation, APropertyReturnsToWhatItHeldWhenTheAnimatorFirstMovedIt) {
    const auto animator = SpawnRunner();
    engine.Frame();
    // Idle leaves the arm alone, so this is still its own value when running first moves it.
    arm->SetLocalPosition({0, 4, 0});

    animator->SetBool("IsRunning", true);
    engine.Seconds(1);
    animator->SetBool("IsRunning", false);
    engine.Seconds(0.3);
    // The value moved by hand before the first run is restored, not the 5 the figure was spawned
    // with.
    EXPECT_EQ(arm->LocalPosition().y, 4);
}

TEST_F(Animation, ATriggerIsUsedOnceAndItsClipFollowsSpeedAndTimeScale) {
    const auto animator = SpawnRunner();
    animator->SetSpeed(2);
    Time::SetScale(0.25F);

    animator->SetTrigger("Win");
    engine.Seconds(0.5);
    // Speed 2 at time scale 0.25 plays at half speed, so 0.5 s covers 0.25 s of the clip: halfway
    // from 1 to 3.
    EXPECT_NEAR(arm->LocalScale().x, 2, Close);

    engine.Seconds(0.6);
    // After 1.1 s the clip has passed its end at 0.5 s. A trigger that was still set would have
    // started `Cheer` again from any state.
    EXPECT_EQ(animator->CurrentState().name.Text(), "Idle");
    EXPECT_EQ(arm->LocalScale(), Vec3(1));
}

TEST_F(Animation, DisablingFreezesThePoseAndEnablingStartsAfresh) {
    const auto animator = SpawnRunner();
    animator->SetTrigger("Win");
    engine.Seconds(0.25);

    // This trigger is still unused when the animator is switched off. A frame after it is on
    // again, the arm is at exactly 1, with neither the frozen 2 nor a new cheer left.
    animator->SetTrigger("Win");
    animator->SetEnabled(false);
    engine.Seconds(1);
    EXPECT_NEAR(arm->LocalScale().x, 2, Close);

    animator->SetEnabled(true);
    engine.Frame();
    EXPECT_EQ(arm->LocalScale(), Vec3(1));
}

TEST_F(Animation, StaggeredCopiesDriveTheirOwnObjectsOutOfStep) {
    Spawn<Animator>(R"({"stagger": true, "graph": {"states": {"Run": {
        "loop": true, "tracks": {"Arm:position": [[0, 0], [1, 1]]}}}}})");
    const auto copy = Instantiate(figure);
    engine.Frame();

    const float other = copy->Find("Arm")->GetTransform().LocalPosition().y;
    // The arm was spawned at y 5, so a value below 1 shows that the copy's animator has moved the
    // copy's own arm.
    EXPECT_LT(other, 1);
    EXPECT_GT(std::abs(arm->LocalPosition().y - other), 0.2F);
}

TEST_F(Animation, AnAnimatorListsItsClipsAndWarnsOfUnknownParametersUntilToldNotTo) {
    const auto animator = SpawnRunner();
    const auto named = [](const char* name) { return ResultOf([](auto clip) { return clip->Name(); }, name); };
    // A clip is named by its `name` field or else by its state, and `Idle` has none to list.
    // `HasState` goes by the state's name, in exact case.
    EXPECT_THAT(animator->Clips(), ElementsAre(named("Run"), named("cheer")));
    EXPECT_TRUE(animator->HasState("Cheer"));
    EXPECT_FALSE(animator->HasState("cheer"));

    animator->SetTrigger("Lose");
    animator->SetWarningsEnabled(false);
    animator->SetTrigger("Draw");
    EXPECT_THAT(engine.TakeLog(), ElementsAre(HasSubstr("\"Lose\"")));
}

TEST_F(Animation, AMissingTargetIsReportedOnceAndTheOtherTracksPlay) {
    Spawn<Animator>(R"({"graph": {"states": {"Run": {
        "loop": true, "length": 1, "tracks": {"Leg:scale": [[0, 2]], "Arm:scale": [[0, 2]]}}}}})");
    engine.Frames(3);
    // The track is missing its target in all three frames, yet one error is logged, and the arm's
    // track beside it still applies.
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("\"Leg\"")));
    EXPECT_EQ(arm->LocalScale(), Vec3(2));
}

// Each case pairs the faulty fields with a part of the message they must cause. Two keys at the
// same time are refused as well as keys out of order, and a loop without keys or events has
// nothing to take its length from.
TEST_F(Animation, FaultyContentIsRefusedWithItsFileAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("states": {"A": {"tracks": {"Arm:size": [[0, 1]]}}})", "no property \"size\""},
        {R"("states": {"A": {"tracks": {"Arm:scale": []}}})", "at least one key"},
        {R"("states": {"A": {"tracks": {"Arm:scale": [[1, 1], [1, 2]]}}})", "later than"},
        {R"("states": {"A": {"events": [[0, ".:Lamp.Melt"]]}})", "no method \"Melt\""},
        {R"("states": {"A": {"loop": true}})", "needs a length"},
        {R"("states": {})", "at least one state"},
        {R"("states": {"A": null}, "transitions": [{"to": "B"}])", "unknown state \"B\""},
        {R"("states": {"A": null}, "transitions": [{"to": "A", "when": "Go"}])", "trigger \"Go\""},
    };
    for (const auto& [fields, reason] : cases) {
        // Each case overwrites the same file, so a refused load must not stop the next one from
        // reading it afresh.
        engine.WriteContent("Bad.json", R"({"type": "AnimationGraph", )" + fields + "}");
        EXPECT_THAT([] { Content::Load<AnimationGraph>("Bad.json"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.json"), HasSubstr(reason))));
    }
}

} // namespace
