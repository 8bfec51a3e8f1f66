/*
 * Checks how GentleAnimation moves a clip forward in whole steps of real time, and when it calls
 * back. Note builds callbacks that write a label and the clip's name into calls, so a test can
 * compare which callbacks came and in what order. The pose is read from the player's x position.
 */
#include "engine/core/Time.h"
#include "gui/RegisterTypes.h"
#include "gui/core/animation/GentleAnimation.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru::Utils;
using namespace Testing;
using namespace testing;

namespace {

class Gentle : public Test {
protected:
    Gentle() {
        // The end positions of "half" and "second" equal their numbers of whole steps, 14 and 29,
        // so X reads as the step reached. "blink" is too short for even one step.
        player = engine.Spawn(R"({"components": {
            "ClipPlayer": {"clips": [
                {"name": "half", "length": 0.5, "tracks": {".:position": [[0, 0], [0.5, [14, 0, 0]]]}},
                {"name": "second", "length": 1, "tracks": {".:position": [[0, 0], [1, [29, 0, 0]]]}},
                {"name": "blink", "length": 0.02, "tracks": {".:position": [[0, 0], [0.02, [5, 0, 0]]]}}
            ]},
            "GentleAnimation": {}}})");
        gentle = player->GetComponent<GentleAnimation>();
    }

    float X() const { return player->GetTransform().LocalPosition().x; }

    Harness engine{{.registerTypes = Vantoru::Gui::RegisterTypes}};
    Handle<SceneObject> player;
    Handle<GentleAnimation> gentle;
    std::vector<std::string> calls;

    GentleAnimation::ClipCallback Note(std::string what) {
        return [this, what](const std::optional<std::string>& clip) {
            calls.push_back(what + ":" + clip.value_or("none"));
        };
    }
};

TEST_F(Gentle, PosesEveryStepAndEndsOneStepAfterTheLastInRealTime) {
    // With the game's time scale at 0, the loop below ends only if playback follows real time.
    Time::SetScale(0);
    gentle->Play("half", Note("end"));
    std::vector<float> poses{X()};
    while (calls.empty()) {
        engine.Frame();
        // A frame may fall between two steps, so only a changed position counts as a pose. The
        // start at 0 plus 14 steps makes 15.
        if (poses.back() != X()) {
            poses.push_back(X());
        }
    }
    EXPECT_EQ(poses.size(), 15U) << "a half second has 14 whole steps";
    EXPECT_FLOAT_EQ(poses.back(), 14);
    EXPECT_NEAR(Time::Now(TimeMode::Real), 0.5, 0.02);
    EXPECT_THAT(calls, ElementsAre("end:half"));
}

TEST_F(Gentle, CallsTheShareCallbackOnceAtTheFirstStepPastIt) {
    gentle->SetOnPercentPlayed(Note("half way"), 0.5F);
    gentle->PlayClipByIndex(1, Note("end"));
    ASSERT_TRUE(engine.RunUntil([&] { return !calls.empty(); }));
    EXPECT_THAT(calls, ElementsAre("half way:second"));
    // Step 14 gives 14/29, about 0.483, which is still under the share of 0.5; step 15 gives about
    // 0.517.
    EXPECT_FLOAT_EQ(X(), 15) << "15/29 is the first share of at least a half";
    engine.Seconds(1);
    EXPECT_THAT(calls, ElementsAre("half way:second", "end:second"));
}

TEST_F(Gentle, AClipWithoutAWholeStepShowsItsEndAndFinishesAtTheNextStep) {
    gentle->Play("blink", Note("end"));
    // With no whole step there is no step count to divide by, so the end pose is shown directly.
    EXPECT_FLOAT_EQ(X(), 5) << "not NaN";
    engine.Frames(2);
    EXPECT_THAT(calls, ElementsAre("end:blink"));
}

TEST_F(Gentle, StoppingOrAMissingClipEndsWithoutTheClipsCallbacks) {
    // Index 5 lies past the three clips, so the callback comes within the call, with an empty
    // optional that Note writes as "none".
    gentle->PlayClipByIndex(5, Note("missing"));
    EXPECT_THAT(calls, ElementsAre("missing:none"));

    gentle->Play("half", Note("end"));
    engine.Frames(4);
    // Starting "second" drops "half" along with its end callback, and Stop drops "second" the same
    // way. The two seconds that follow outlast both clips and must add nothing.
    gentle->Play("second", Note("restarted"));
    engine.Frames(4);
    gentle->Stop();
    engine.Seconds(2);
    EXPECT_THAT(calls, ElementsAre("missing:none"));
}

} // namespace
