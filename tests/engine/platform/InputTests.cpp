/*
 * Sends platform events to the engine and looks at the input state of the frame that takes them
 * in. Sending runs a frame, so anything that lasts a single frame has to be checked before the
 * next one.
 */
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;
using enum PointerAction;

namespace {

std::vector<PointerInput> PointerEvents() {
    return {Input::PointerEvents().begin(), Input::PointerEvents().end()};
}

TEST(Input, KeysAndTheWheelLastOneFrame) {
    Harness engine;
    engine.Send({Key::Escape, WheelInput{{0, 1}}, WheelInput{{0, 2}}});
    EXPECT_TRUE(Input::WasPressed(Key::Escape));
    EXPECT_FALSE(Input::WasPressed(Key::Space));
    // Several turns of the wheel in one frame add up: 1 + 2.
    EXPECT_EQ(Input::Wheel(), Vec2(0, 3));

    engine.Frame();
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
    EXPECT_EQ(Input::Wheel(), Vec2(0));
}

TEST(Input, LosingFocusReleasesAHeldPointerOnce) {
    Harness engine;
    engine.Drag({10, 10}, {50, 60});

    engine.Send({ApplicationEvent::FocusLost});
    // The drag left the pointer down, so losing focus makes up a release at its last position. The
    // real release that follows finds nothing held.
    EXPECT_THAT(PointerEvents(), ElementsAre(FieldsAre(Release, Vec2(50, 60), 0)));
    engine.Release();
    EXPECT_THAT(PointerEvents(), IsEmpty());
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    Harness engine;
    const std::vector<PlatformEvent> twoFingers{PointerInput{Press, {}, 0}, PointerInput{Press, {}, 1},
                                                PointerInput{Release, {}, 0}, PointerInput{Move, {}, 1},
                                                PointerInput{Release, {}, 1}};
    engine.Send(twoFingers);
    EXPECT_THAT(PointerEvents(), SizeIs(twoFingers.size()));

    Input::SetMultiTouchEnabled(false);
    engine.Send(twoFingers);
    // The second finger's move and release arrive after the first has lifted, but stay ignored
    // because its press was.
    EXPECT_THAT(PointerEvents(), ElementsAre(FieldsAre(Press, _, 0), FieldsAre(Release, _, 0)));
}

TEST(Pause, SavesAndHoldsTheGameAndLetsGoOfThePointer) {
    Harness engine;
    engine.Press({10, 10});
    Preferences::Current().SetInt("coins", 7);
    const double pausedAt = Time::Now();

    engine.Send({ApplicationEvent::Paused});
    // Five seconds of frames go by without moving the game's clock; only the frame that resumes
    // counts below.
    engine.Seconds(5);
    // Nothing here asks for saving, so the pause has to write the file.
    EXPECT_THAT(engine.DataFolder().Read("preferences.json"), HasSubstr("coins"));

    engine.Send({ApplicationEvent::Resumed});
    EXPECT_NEAR(Time::Now() - pausedAt, Harness::FrameSeconds, 1e-4);
    EXPECT_THAT(PointerEvents(), ElementsAre(FieldsAre(Release, _, 0)));

    // A request to quit must get through even while the game is held.
    engine.Send({ApplicationEvent::Paused, ApplicationEvent::QuitRequested});
    EXPECT_TRUE(Application::QuitRequested());
}

} // namespace
