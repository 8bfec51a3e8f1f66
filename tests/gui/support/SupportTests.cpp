/*
 * Spawns small scenes from JSON, steps engine time and compares the visible state of each GUI
 * effect with the reports it sends. The tests share a fixture with one engine and one set of
 * subscriptions. Waits are in engine seconds and add up within a test, so changing one wait moves
 * the later checks along the effect's timeline. Tests that destroy a component in mid-effect count
 * the running tweens soon afterwards and look again later, which catches both leftovers and late
 * reports.
 */
#include "engine/core/Lifetime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "gui/RegisterTypes.h"
#include "gui/support/CustomOutline.h"
#include "gui/support/LabelPopupFx.h"
#include "gui/support/RewardAnimator.h"
#include "gui/support/SafeArea.h"
#include "gui/support/UIWindowPopupFx.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common::Modules::UI;
using namespace Tarnwick::Common::UI;
using namespace Testing;
using namespace testing;

namespace {

class SupportTest : public testing::Test {
protected:
    SupportTest() : engine({.registerTypes = Vantoru::Gui::RegisterTypes}) {}

    Harness engine;
    CompositeDisposable subscriptions;
};

// Follows two overlapping bursts. The first, of four icons, starts at 0; the second, of two,
// starts about 1.06 s later, after the last scale check. The hits are counted near 3.56 s, when
// both have run out.
TEST_F(SupportTest, ARewardBurstPopsItsIconsInTurnAndReportsEachArrivalAndTheEnd) {
    const Handle<SceneObject> root = engine.Spawn(R"({"template": "gui/support/Reward.json"})");
    const Handle<RewardAnimator> rewards = root->GetComponent<RewardAnimator>();
    int hits = 0;
    std::vector<double> started;
    std::vector<double> completed;
    rewards->OnTargetHit().Subscribe([&] { ++hits; }).AddTo(subscriptions);
    rewards->OnMoveAnimationStarted().Subscribe([&] { started.push_back(Time::Now()); }).AddTo(subscriptions);
    rewards->OnComplete().Subscribe([&] { completed.push_back(Time::Now()); }).AddTo(subscriptions);
    const double start = Time::Now();
    rewards->SpawnReward(4);
    ASSERT_EQ(rewards->Pool().size(), 4U);
    std::vector<float> scales;
    for (int i = 0; i < 4; ++i) {
        // Each wait is measured from the start and not from the previous check, so frame rounding
        // does not add up. Icon 2, for example, is read at 0.31 + 0.25 * 2 = 0.81 s, when its
        // scale should be 1.8 - 0.2 = 1.6.
        engine.Seconds(start + 0.31 + 0.25 * i - Time::Now());
        scales.push_back(rewards->Pool()[static_cast<std::size_t>(i)]->rectTransform->LocalScale().x);
    }
    EXPECT_THAT(scales, ElementsAre(FloatNear(1.8F, 1e-3F), FloatNear(1.7F, 1e-3F), FloatNear(1.6F, 1e-3F),
                                    FloatNear(1.5F, 1e-3F)))
        << "one a quarter second after the other, each 0.1 smaller";
    engine.SavePng(testing::TempDir() + "gui-reward-burst.png");

    rewards->SpawnReward(2);
    EXPECT_EQ(rewards->Pool().size(), 6U) << "all four are still busy";
    engine.Seconds(2.5);
    EXPECT_EQ(hits, 6);
    // The start of the flight is reported once per burst, not once per icon.
    ASSERT_EQ(started.size(), 2U);
    EXPECT_NEAR(started[0] - start, 1.3, 0.02);
    EXPECT_NEAR(completed[0] - start, 2.4, 0.02);
    rewards->SpawnReward(3);
    EXPECT_EQ(rewards->Pool().size(), 6U) << "arrived icons are reused";
}

// With ignoreTimeScale the burst has to advance although the time scale is already 0 when it
// begins.
TEST_F(SupportTest, ARewardBurstInRealTimeEndsWhileTheGameIsPaused) {
    const Handle<SceneObject> root = engine.Spawn(
        R"({"template": "gui/support/Reward.json", "components": {"RewardAnimator": {"ignoreTimeScale": true}}})");
    const Handle<RewardAnimator> rewards = root->GetComponent<RewardAnimator>();
    int completed = 0;
    rewards->OnComplete().Subscribe([&] { ++completed; }).AddTo(subscriptions);
    Time::SetScale(0);
    rewards->SpawnReward(0);
    rewards->SpawnReward(3);
    engine.Seconds(2.5);
    EXPECT_EQ(completed, 2) << "a burst of none still completes";
    Time::SetScale(1);
}

// Runs ten rounds, five moments of destruction for each of the two scenes. Only the component is
// destroyed, so the icons remain to be inspected: they must be inactive, fully transparent and at
// rest.
TEST_F(SupportTest, ARewardBurstEndsWithItsAnimatorAndHidesItsIcons) {
    // An animator on an object that was never active still bursts when asked, into a parent outside it.
    constexpr auto neverActive = R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": [
        {"name": "Animator", "active": false, "components": {"RectTransform": {}, "RewardAnimator": {
            "rewardPrefab": "../Icon:RectTransform", "rewardParent": "../Burst:RectTransform",
            "target": "../Counter:RectTransform", "spawnRadius": 150, "floatDistance": 60}}},
        {"name": "Icon", "active": false, "components": {"RectTransform": {"size": 90}, "Image": {}}},
        {"name": "Burst", "components": {"RectTransform": {"anchor": "Stretch"}}},
        {"name": "Counter", "components": {"RectTransform": {"position": [300, 800], "size": [200, 80]}}}]})";
    // Before the first pop-up, while they pop up, in flight, and once all have arrived.
    for (const bool active : {true, false}) {
        for (const double phase : {0.0, 0.2, 0.9, 1.5, 2.5}) {
            const std::string when = fmt::format("{}destroyed at {} s", active ? "" : "never active, ", phase);
            const Handle<SceneObject> root =
                engine.Spawn(active ? R"({"template": "gui/support/Reward.json"})" : neverActive);
            const Handle<RewardAnimator> rewards =
                active ? root->GetComponent<RewardAnimator>() : root->Find("Animator")->GetComponent<RewardAnimator>();
            int reports = 0;
            rewards->OnTargetHit().Subscribe([&] { ++reports; }).AddTo(subscriptions);
            rewards->OnMoveAnimationStarted().Subscribe([&] { ++reports; }).AddTo(subscriptions);
            rewards->OnComplete().Subscribe([&] { ++reports; }).AddTo(subscriptions);
            rewards->SpawnReward(3);
            // The pool is copied while the animator still exists, because the icons are checked
            // after it is gone.
            const std::vector<Handle<RewardFX>> icons = rewards->Pool();
            engine.Seconds(phase);

            // How many reports have come by now depends on the phase, so the count is frozen here
            // and compared again after the later wait.
            const int reported = reports;
            DestroyImmediate(rewards);
            engine.Frame();
            EXPECT_EQ(Tween::ActiveCount(), 0U) << when;
            std::vector<Vec3> places;
            for (const Handle<RewardFX> icon : icons) {
                ASSERT_TRUE(icon) << "the icons live under their own parent";
                EXPECT_FALSE(icon->isActive) << when;
                EXPECT_EQ(icon->canvasGroup->Alpha(), 0) << when;
                places.push_back(icon->rectTransform->Position());
            }

            engine.Seconds(3);
            EXPECT_EQ(reports, reported) << when;
            for (std::size_t i = 0; i < icons.size(); ++i) {
                EXPECT_EQ(icons[i]->rectTransform->Position(), places[i]) << "icon " << i << ", " << when;
            }
            DestroyImmediate(root);
        }
    }
}

// The modified mesh holds eight copies followed by the graphic's own vertices. With an outline
// size of 0 the copies coincide with the original, so positions can be compared exactly.
TEST_F(SupportTest, AnOutlineDrawsEightCopiesBeneathAndTheGlintTintsChosenCorners) {
    struct Case {
        int width;
        int vertex;
        std::vector<int> tinted;
    };
    // The tinted corners are those within `width` steps of `vertex` on a ring of six. Width 1 at
    // vertex 0 wraps round to give 5, 0 and 1, and width 3 reaches all six.
    for (const Case& test : {Case{3, 0, {0, 1, 2, 3, 4, 5}}, Case{0, 5, {5}}, Case{1, 0, {0, 1, 5}}}) {
        const Handle<SceneObject> badge = engine.Spawn(fmt::format(
            R"({{"components": {{"RectTransform": {{"size": 100}}, "Image": {{}}, "CustomOutline": {{
                "m_size": 0, "glintEffect": true, "glintWidth": {}, "glintVertex": {}, "glintColor": "#FF0000"}}}}}})",
            test.width, test.vertex));
        UiMesh mesh;
        badge->GetComponent<Image>()->BuildMesh(mesh);
        const UiMesh original = mesh;
        badge->GetComponent<CustomOutline>()->ModifyMesh(mesh);
        ASSERT_EQ(mesh.vertices.size(), original.vertices.size() * 9);
        // Index of the first own vertex. A graphic of 6 vertices would grow to 54, with its own at
        // 48 to 53.
        const std::size_t own = original.vertices.size() * 8;
        for (std::size_t i = 0; i < original.vertices.size(); ++i) {
            EXPECT_EQ(mesh.vertices[i].position, original.vertices[i].position) << "a copy of size 0 lies under it";
            const bool tinted = std::ranges::count(test.tinted, static_cast<int>(i % 6)) > 0;
            EXPECT_EQ(mesh.vertices[own + i].color == Color32(255, 0, 0, 255), tinted) << i;
        }
    }
}

// The end is reported once per element, and B is inactive, so a full run gives three reports. The
// first run is cut short at 0.25 s and accounts for three; the second adds one by each later
// check, at 0.52, 0.72 and 0.92 s after its start.
TEST_F(SupportTest, AWindowPopsItsActiveElementsInOneAfterAnother) {
    const Handle<SceneObject> window = engine.Spawn(R"({
        "components": {"RectTransform": {}, "UIWindowPopupFx": {"elements": ["A", "B", "C", "D"]}},
        "children": [{"name": "A", "components": {"RectTransform": {}}}, {"name": "B", "active": false},
                     {"name": "C", "components": {"RectTransform": {}}}, {"name": "D", "scale": 2}]})");
    const Handle<UIWindowPopupFx> popup = window->GetComponent<UIWindowPopupFx>();
    int ended = 0;
    popup->EffectEnded().Subscribe([&] { ++ended; }).AddTo(subscriptions);
    popup->StartFx();
    engine.Seconds(0.25);
    popup->StartFx();
    EXPECT_EQ(ended, 3) << "the running pop-in ends first";
    // A pop-in begins at 0.3 of the element's own scale, so D starts at 0.6. A restart must not
    // take a scale left by the interrupted run as its base, or D would end up smaller than 2.
    EXPECT_EQ(window->Find("D")->GetTransform().LocalScale(), Vec3(2 * 0.3F));
    engine.Seconds(0.52);
    EXPECT_EQ(ended, 4);
    engine.Seconds(0.2);
    EXPECT_EQ(ended, 5);
    engine.Seconds(0.2);
    EXPECT_EQ(ended, 6);
    EXPECT_EQ(window->Find("D")->GetTransform().LocalScale(), Vec3(2)) << "never shrinks for good";
}

// The effect starts by itself after the spawn. The authored scale of 2 is not kept: the pop
// reaches 1 by 0.52 s, the label is still active at 1.52 s and is switched off by 2.12 s.
TEST_F(SupportTest, ALabelPopsToScaleOneHoldsAndGoes) {
    const Handle<SceneObject> label = engine.Spawn(R"({"scale": 2, "components": {"LabelPopupFx": {}}})");
    engine.Seconds(0.52);
    EXPECT_EQ(label->GetTransform().LocalScale(), Vec3(1));
    engine.Seconds(1.0);
    EXPECT_TRUE(label->ActiveSelf());
    engine.Seconds(0.6);
    EXPECT_FALSE(label->ActiveSelf());
}

// The elements are siblings of the window, so they can be inspected after the effect has gone.
// Destruction has to report the end of each unfinished pop-in and leave both elements at their own
// scales.
TEST_F(SupportTest, AWindowEffectDestroyedInAnyStateSettlesItsElementsOutsideIt) {
    struct Case {
        const char* name;
        bool windowActive;
        bool started;
        double destroyedAt;
        int endedByThen;
    };
    for (const Case& test : {Case{"midway", true, true, 0.1, 0}, Case{"never active, midway", false, true, 0.1, 0},
                             Case{"after its end", true, true, 1.0, 2}, Case{"never started", true, false, 0.1, 0}}) {
        const Handle<SceneObject> root = engine.Spawn(fmt::format(R"({{"children": [
            {{"name": "Window", "active": {}, "components": {{"UIWindowPopupFx": {{"elements": ["../A", "../B"]}}}}}},
            {{"name": "A", "components": {{"RectTransform": {{}}}}}}, {{"name": "B", "scale": 2}}]}})",
                                                                  test.windowActive));
        const Handle<UIWindowPopupFx> popup = root->Find("Window")->GetComponent<UIWindowPopupFx>();
        int ended = 0;
        popup->EffectEnded().Subscribe([&] { ++ended; }).AddTo(subscriptions);
        if (test.started) {
            popup->StartFx();
        }
        engine.Seconds(test.destroyedAt);
        EXPECT_EQ(ended, test.endedByThen) << test.name;
        DestroyImmediate(popup);
        EXPECT_EQ(Tween::ActiveCount(), 0U) << test.name;
        // A started effect totals two reports however it ended, so one that had already finished
        // must not report again on destruction.
        EXPECT_EQ(ended, test.started ? 2 : 0) << test.name << ": each element's pop-in is cut short";
        engine.Seconds(1);
        EXPECT_EQ(ended, test.started ? 2 : 0) << test.name;
        EXPECT_EQ(root->Find("A")->GetTransform().LocalScale(), Vec3(1)) << test.name;
        EXPECT_EQ(root->Find("B")->GetTransform().LocalScale(), Vec3(2)) << test.name;
        DestroyImmediate(root);
    }
}

// Restarts, cancels and then destroys the effect, since each of these ends pop-ins on an element
// that also carries a foreign tween. Ending tweens by their target alone would take the slide with
// them.
TEST_F(SupportTest, AWindowEffectSettlesOnlyItsOwnTweensOnItsElements) {
    const Handle<SceneObject> window = engine.Spawn(R"({
        "components": {"RectTransform": {}, "UIWindowPopupFx": {"elements": ["A"]}},
        "children": [{"name": "A", "components": {"RectTransform": {}}}]})");
    const Handle<UIWindowPopupFx> popup = window->GetComponent<UIWindowPopupFx>();
    const Handle<Transform> element = &window->Find("A")->GetTransform();
    std::vector<double> slid;
    // Another component's tween on the same element, longer than any pop-in.
    Tweens::LocalMoveY(element, 100, 2).OnComplete([&] { slid.push_back(Time::Now()); });
    const double start = Time::Now();
    popup->StartFx();
    engine.Seconds(0.1);
    popup->StartFx();
    engine.Seconds(0.1);
    popup->CancelFx();
    DestroyImmediate(popup);
    EXPECT_THAT(slid, IsEmpty()) << "neither completed nor cut short";
    // Only the slide may be left. It is about 0.2 s into its 2 s, so the height must lie strictly
    // between 0 and 100; exactly 100 would mean that it was completed early.
    EXPECT_EQ(Tween::ActiveCount(), 1U);
    EXPECT_GT(element->LocalPosition().y, 0);
    EXPECT_LT(element->LocalPosition().y, 100);
    engine.Seconds(2);
    ASSERT_EQ(slid.size(), 1U);
    EXPECT_NEAR(slid[0] - start, 2, 0.02) << "it runs on to its own end";
    EXPECT_EQ(element->LocalPosition().y, 100);
}

// The moments fall in the pop, in the hold and shortly before the label would go. Destruction
// freezes the label: it keeps the scale it had reached and stays active past 2.12 s, by when a
// living effect has switched it off.
TEST_F(SupportTest, ALabelEffectDestroyedInAnyPhaseLeavesNothingRunning) {
    for (const double phase : {0.2, 1.0, 1.7}) {
        const Handle<SceneObject> label = engine.Spawn(R"({"components": {"LabelPopupFx": {}}})");
        engine.Seconds(phase);
        DestroyImmediate(label->GetComponent<LabelPopupFx>());
        EXPECT_EQ(Tween::ActiveCount(), 0U) << "destroyed at " << phase << " s";
        const Vec3 scale = label->GetTransform().LocalScale();
        engine.Seconds(2);
        EXPECT_EQ(label->GetTransform().LocalScale(), scale) << "destroyed at " << phase << " s";
        EXPECT_TRUE(label->ActiveSelf()) << "destroyed at " << phase << " s";
    }
}

// The anchors are the safe area as fractions of 1080 by 1920. The area reaches from y = 108 to 108
// + 1728 = 1836, giving 0.05625 and 0.95625, and spans the full width, giving 0 and 1.
TEST_F(SupportTest, ASafeAreaAnchorsItsPanelOnceAndAPlainObjectGoes) {
    engine.SetSafeArea({0, 108, 1080, 1728});
    const Handle<SceneObject> panel = engine.Spawn(R"({"components": {"RectTransform": {}, "SafeArea": {}}})");
    const Handle<SceneObject> plain = engine.Spawn(R"({"components": {"SafeArea": {}}})");
    engine.Frame();
    EXPECT_EQ(panel->GetComponent<RectTransform>()->AnchorMin(), Vec2(0, 108.0F / 1920));
    EXPECT_EQ(panel->GetComponent<RectTransform>()->AnchorMax(), Vec2(1, 1836.0F / 1920));
    // An object without a RectTransform is removed as a whole, not just its SafeArea component.
    EXPECT_FALSE(plain);
}

} // namespace
