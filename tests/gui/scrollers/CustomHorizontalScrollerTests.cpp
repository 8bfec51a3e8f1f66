/*
 * Tests a looping horizontal scroller whose value stays between 0 and 1, driving it with simulated
 * drags and taps and with a magnet position. The tests follow the value over frames and collect
 * what the click and flick streams send.
 */
#include "gui/RegisterTypes.h"
#include "gui/scrollers/CustomHorizontalScroller.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru::Gui;
using namespace Testing;
using namespace testing;

namespace {

/// A strip across the middle of a 1080-pixel screen at 480 dpi.
class CustomScrollerTest : public testing::Test {
protected:
    CustomScrollerTest() : engine({.registerTypes = Vantoru::Gui::RegisterTypes, .dpi = 480}) {
        const Handle<SceneObject> canvas = engine.Spawn(R"({"components": {"RectTransform": {}, "Canvas": {},
            "UiRaycaster": {}}})");
        scroller = engine
                       .Spawn(R"({"components": {"RectTransform": {"size": [1080, 600]}, "CustomHorizontalScroller": {
            "_clickThreshold": 400, "_clickTime": 0.3, "_sensitivity": 1, "_inertia": 0.5,
            "_highVelocityThreshold": 2, "_dragForce": 1, "_magnetPower": 0.1, "_decelerationRate": 0.2}}})",
                              &canvas->GetTransform())
                       ->GetComponent<CustomHorizontalScroller>();
        engine.Frame();
    }

    Harness engine;
    Handle<CustomHorizontalScroller> scroller;
    // Declared last, so it is destroyed before the scroller handle and the engine.
    CompositeDisposable subscriptions;
};

TEST_F(CustomScrollerTest, DraggingRightLowersTheValueAndWrapsItBelowOne) {
    scroller->SetDragDelta(518.4F);
    EXPECT_FLOAT_EQ(scroller->dragDelta(), 1.92F) << "raw pixels × 1920 ÷ (480 × 1080)";
    // Moving right lowers the value, so from a low start it drops under 0 and comes back in from
    // 1, which is why it ends above 0.5.
    engine.Drag({540, 960}, {940, 960}, 10);
    EXPECT_GT(scroller->NormalizedValue, 0.5F);
    EXPECT_LE(scroller->NormalizedValue, 1);
    engine.Release();
    // The range is checked on each frame, since the wrap must also hold while the strip coasts
    // after the release.
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame();
        ASSERT_THAT(scroller->NormalizedValue, AllOf(Ge(0.0F), Le(1.0F)));
        ASSERT_TRUE(std::isfinite(scroller->Velocity()));
    }
}

TEST_F(CustomScrollerTest, TheMagnetPullsTheShortWayRoundAndATapClicks) {
    scroller->NormalizedValue = 0.9F;
    // Straight down from 0.9 to 0.1 is -0.8, while up through 1 it is only 0.2; _magnetPower then
    // cuts 0.2 to 0.1.
    scroller->SetMagnetPosition(0.1F);
    EXPECT_FLOAT_EQ(scroller->CalculateMagneticOffset(), 0.1F) << "upwards through 1, limited to the power";
    engine.Seconds(1);
    EXPECT_LT(scroller->NormalizedValue, 0.5F) << "it went over the top";
    engine.Seconds(10);
    EXPECT_NEAR(scroller->NormalizedValue, 0.1F, 0.01F);

    std::vector<Vec3> clicks;
    scroller->Click().Subscribe([&](Vec3 at) { clicks.push_back(at); }).AddTo(subscriptions);
    engine.Tap({500, 900});
    EXPECT_THAT(clicks, ElementsAre(Vec3(500, 900, 0)));
    EXPECT_EQ(scroller->CalculateMagneticOffset(), 0) << "a press switches the magnet off";
}

TEST_F(CustomScrollerTest, AShortSlowDragFlicksAndAFrameOfNoTimeMakesNoNaN) {
    std::vector<float> flicks;
    scroller->ScrollToNext().Subscribe([&](float direction) { flicks.push_back(direction); }).AddTo(subscriptions);
    engine.Drag({540, 960}, {560, 970}, 2);
    engine.Release();
    ASSERT_EQ(flicks.size(), 1U);
    EXPECT_EQ(flicks[0], -1.0F) << "a rightward drag leaves a negative speed";
    // With a scale of 0 a frame takes no time, so a speed worked out by dividing by it would not
    // be finite.
    Time::SetScale(0);
    engine.Frames(3);
    EXPECT_TRUE(std::isfinite(scroller->NormalizedValue));
    // The scale is static and would otherwise stay at 0 after this test.
    Time::SetScale(1);
}

TEST_F(CustomScrollerTest, AnInertiaOfNothingIsAContentError) {
    // ThrowsMessage needs something to call, so the spawn sits in a lambda. The message must name
    // the field at fault.
    EXPECT_THAT(
        [&] { engine.Spawn(R"({"components": {"RectTransform": {}, "CustomHorizontalScroller": {"_inertia": 0}}})"); },
        ThrowsMessage<ContentError>(HasSubstr("_inertia")));
}

} // namespace
