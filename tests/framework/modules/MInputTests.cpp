/*
 * Plays touches on a simulated screen and checks the commands and joystick values that the input
 * module derives from them. A helper builds a canvas with the module on it, moves one pointer
 * frame by frame and notes raised commands by name in order. Tap, hold, swipe and drag tests
 * compare those notes, while joystick tests read the reactive properties directly. Distances and
 * frame counts are chosen to fall just on either side of a limit, so changing a step size can
 * change which commands are raised.
 */
#include "framework/RegisterTypes.h"
#include "framework/modules/Modules.h"
#include "framework/modules/input/CInput.h"
#include "framework/modules/input/MInput.h"
#include "support/Harness.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common::Modules;
using namespace Tarnwick::Common::Modules::Input;
using namespace Testing;
using namespace testing;

namespace {

/// A screen whose touches an `MInput` reads, with the authored settings that `settings` adds.
struct TouchScreen {
    // The extra settings are spliced into the module's JSON after a comma added here, so they must
    // be bare "key": value pairs without a leading comma. Braces are doubled because the text is a
    // format string.
    explicit TouchScreen(glm::ivec2 size, std::string_view settings = "")
        : engine({.registerTypes = Tarnwick::Common::RegisterTypes, .screenSize = size}) {
        // The clear image is stretched over the canvas to receive the touches. "Preset" is present
        // on every screen but takes effect only when the settings name it as an anchor.
        canvas = engine.Spawn(fmt::format(R"({{"name": "Canvas",
            "components": {{"RectTransform": {{}}, "Canvas": {{}}, "UiRaycaster": {{}},
                "MInput": {{"_inputImage": "Surface"{}{}}}}},
            "children": [{{"name": "Surface",
                "components": {{"RectTransform": {{"anchor": "Stretch"}}, "Image": {{"color": "#00000000"}}}}}},
                {{"name": "Preset", "components": {{"RectTransform": {{"position": [-300, 100]}}}}}}]}})",
                                          settings.empty() ? "" : ", ", settings));
        input = All().Resolve<CInput>();
    }

    void Press(Vec2 position) {
        // Remembered because Glide measures its offset from the last position.
        pointer = position;
        engine.Press(position);
    }

    /// Moves the pointer by `offset` in even steps, one a frame.
    void Glide(Vec2 offset, int steps = 1) {
        // Each step is computed from this fixed start, so rounding does not add up and the last
        // one lands on the full offset.
        const Vec2 from = pointer;
        for (int step = 1; step <= steps; ++step) {
            engine.MoveTo(pointer = from + offset * (static_cast<float>(step) / static_cast<float>(steps)));
        }
    }

    /// Notes the name of each of these commands as it is raised.
    void Record() {
        // The callbacks keep a pointer to this object, so it must stay where it is once recording
        // has begun.
        const auto note = [this](ReactiveCommand<>& command, std::string name) {
            command.Subscribe([this, name] { raised.push_back(name); }).AddTo(subscriptions);
        };
        // Only the x coordinate is noted, so a vertical movement shows no change in these entries.
        const auto noteAt = [this](ReactiveCommand<Vec2>& command, std::string name) {
            command.Subscribe([this, name](Vec2 at) { raised.push_back(fmt::format("{} {}", name, at.x)); })
                .AddTo(subscriptions);
        };
        note(input->OnTap, "tap");
        note(input->OnLeftTap, "left");
        note(input->OnRightTap, "right");
        note(input->OnTimedTap, "timed");
        noteAt(input->OnTapWithPosition, "tap at");
        note(input->OnHoldStarted, "hold");
        input->OnHoldReleased
            .Subscribe([this](float seconds) { raised.push_back(fmt::format("held {:.3f}", seconds)); })
            .AddTo(subscriptions);
        note(input->OnSwipeLeft, "swipe left");
        note(input->OnSwipeRight, "swipe right");
        note(input->OnSwipeUp, "swipe up");
        note(input->OnSwipeDown, "swipe down");
        noteAt(input->OnDragBegin, "drag begin");
        noteAt(input->OnDrag, "drag");
        noteAt(input->OnDragEnd, "drag end");
    }

    // Empties the list as well, so each check sees only what was raised since the one before.
    std::vector<std::string> TakeRaised() { return std::exchange(raised, {}); }

    Harness engine;
    Handle<SceneObject> canvas;
    std::shared_ptr<CInput> input;
    Vec2 pointer{0};
    std::vector<std::string> raised;
    // Declared last and so destroyed first, while the commands and the list that the callbacks
    // write to still exist.
    CompositeDisposable subscriptions;
};

// Both screens have the same area of 2,073,600 px, at which the joystick distances are not scaled.
constexpr glm::ivec2 Portrait{1080, 1920};
constexpr glm::ivec2 Landscape{1920, 1080};
constexpr Vec2 Anchor{500, 500};

TEST(MInput, AGestureRaisesItsCommandsInTheOrderOfTheGroupsAndNoneWhileTheModuleIsOff) {
    TouchScreen screen(Portrait);
    screen.Record();
    screen.Press({100, 700});
    // The tap commands come with the press itself and do not wait for the release.
    EXPECT_THAT(screen.TakeRaised(), ElementsAre("hold", "tap", "tap at 100", "left"));
    EXPECT_TRUE(screen.input->IsPressed.Value());

    screen.Glide({30, 0});
    screen.Glide({20, 0});
    screen.engine.Release();
    // The first move both begins the drag and counts as a drag, hence 130 twice. The press and the
    // two moves take three frames of 1/60 s, which gives 0.050 s.
    EXPECT_THAT(screen.TakeRaised(),
                ElementsAre("drag begin 130", "drag 130", "drag 150", "drag end 150", "held 0.050"));
    EXPECT_FALSE(screen.input->IsPressed.Value());

    Scene::Current().FindComponent<MInput>()->SetEnabled(false);
    screen.Press({100, 700});
    screen.Glide({30, 0});
    screen.engine.Release();
    EXPECT_THAT(screen.TakeRaised(), IsEmpty()) << "disabled";
}

TEST(MInput, ATapTakesItsSideFromTheIntegerHalfOfTheWidth) {
    // The width 1081 halves to 540 in integers, so 540.5 is already on the right, while 540 itself
    // belongs to the left for both widths.
    const std::tuple<int, float, const char*> cases[] = {
        {1080, 540, "left"}, {1080, 540.5F, "right"}, {1081, 540, "left"}, {1081, 540.5F, "right"}};
    for (const auto& [width, x, side] : cases) {
        TouchScreen screen({width, 1920});
        screen.Record();
        screen.Press({x, 700});
        EXPECT_THAT(screen.TakeRaised(), Contains(side)) << width << " " << x;
    }
}

TEST(MInput, ATimedTapIsShortAndNearlyStill) {
    // The press and the move take a frame each.
    const std::tuple<int, float, bool> cases[] = {{13, 30, true}, {13, 41, false}, {17, 30, false}};
    for (const auto& [framesHeld, moved, timed] : cases) {
        TouchScreen screen(Portrait);
        screen.Record();
        screen.Press({100, 700});
        screen.Glide({moved, 0});
        screen.engine.Frames(framesHeld);
        screen.engine.Release();
        EXPECT_THAT(screen.TakeRaised(), AllOf(Contains("tap"), Contains("timed").Times(timed ? 1 : 0)))
            << framesHeld << " frames, " << moved << " px";
    }
}

TEST(MInput, SwipesAlongOneWayNeedLessAfterTheFirstAndStartAgainAfterATurn) {
    TouchScreen screen(Portrait);
    screen.Record();
    screen.Press({100, 700});
    // Five steps of 66 px raise the first swipe only at the last one, since four of them make just
    // 264 px. From there 485 px raise nothing and 490 px raise the next.
    screen.Glide({330, 0}, 5);
    EXPECT_THAT(screen.TakeRaised(), Contains("swipe right").Times(1));
    screen.Glide({485, 0}, 5);
    EXPECT_THAT(screen.TakeRaised(), Not(Contains("swipe right")));
    screen.Glide({5, 0});
    EXPECT_THAT(screen.TakeRaised(), Contains("swipe right"));

    // After the turn the distance of a first swipe applies again: 323 px to the left are too few
    // and 325 px are enough.
    screen.Glide({-323, 0}, 5);
    EXPECT_THAT(screen.TakeRaised(), Not(Contains("swipe left")));
    screen.Glide({-2, 0});
    EXPECT_THAT(screen.TakeRaised(), Contains("swipe left"));
}

TEST(MInput, APauseInTheMovementStartsTheSwipesAgain) {
    TouchScreen screen(Portrait);
    screen.Record();
    screen.Press({100, 700});
    screen.Glide({330, 0}, 5);
    // Without a pause these 324 px would not do for a second swipe, as the 485 px in the test
    // above show. After it they count as a first swipe.
    screen.engine.Seconds(1.1);
    // Steps of more than 100 px, lest the run start again at the first of them.
    screen.Glide({324, 0}, 3);
    EXPECT_THAT(screen.TakeRaised(), Contains("swipe right").Times(2));
}

TEST(MInput, VerticalSwipesAreMeasuredInScreenWidths) {
    for (const bool wholeHeight : {false, true}) {
        TouchScreen screen(Portrait, wholeHeight ? R"("_secondVerticalSwipeSensitivity": 0)" : "");
        screen.Record();
        screen.Press({540, 100});
        // The limit is 324 px, three tenths of the width of 1080; three tenths of the height of
        // 1920 would be 576 px.
        screen.Glide({0, 323}, 4);
        EXPECT_THAT(screen.TakeRaised(), Not(Contains("swipe up")));
        screen.Glide({0, 1});
        EXPECT_THAT(screen.TakeRaised(), Contains("swipe up"));
        // By default the further 1000 px hold two more swipes. With the setting at zero they are
        // not enough for one.
        screen.Glide({0, 1000}, 10);
        EXPECT_THAT(screen.TakeRaised(), Contains("swipe up").Times(wholeHeight ? 0 : 2));
    }
}

TEST(MInput, TheStaticJoystickDeflectsFromWhereThePressWasAndKeepsItsLastValue) {
    TouchScreen screen(Landscape);
    const CInput& input = *screen.input;
    screen.Press(Anchor);
    EXPECT_EQ(input.StaticJoystickInputStartPoint.Value(), Anchor);
    // The press alone fixes the start point; the joystick becomes active only with a drag.
    EXPECT_FALSE(input.StaticJoystickInputActive.Value());

    // Deflection grows from a dead zone of 10 px to full at 150 px: 80 px give (80 - 10) / 140 =
    // 0.5, 5 px lie in the dead zone and 200 px are capped at 1.
    const std::pair<float, Vec2> deflections[] = {{80, {0.5F, 0}}, {5, {0, 0}}, {200, {1, 0}}};
    for (const auto& [distance, deflection] : deflections) {
        screen.Glide(Anchor + Vec2(distance, 0) - screen.pointer);
        EXPECT_THAT(input.CurrentStaticJoystickInput.Value(), Near(deflection)) << distance;
        EXPECT_TRUE(input.StaticJoystickInputActive.Value());
    }

    screen.engine.Release();
    EXPECT_FALSE(input.StaticJoystickInputActive.Value());
    // The static joystick keeps its last deflection after the release, so readers have to look at
    // the active flag; the dynamic one returns to zero.
    EXPECT_EQ(input.CurrentStaticJoystickInput.Value(), Vec2(1, 0));
    EXPECT_EQ(input.CurrentDynamicJoystickInput.Value(), Vec2(0));
}

TEST(MInput, APresetAnchorHoldsTheStaticJoystickFromPressToRelease) {
    TouchScreen screen(Landscape, R"("_usePresetAnchorPosition": true, "_presetAnchor": "Preset")");
    const CInput& input = *screen.input;
    const Vec2 anchor(screen.canvas->Find("Preset")->GetTransform().Position());
    // The start point is already set before any press, unlike in the test above.
    EXPECT_EQ(input.StaticJoystickInputStartPoint.Value(), anchor);

    // A press that never moves far enough to drag.
    screen.Press(anchor + Vec2(80, 0));
    EXPECT_TRUE(input.StaticJoystickInputActive.Value());
    EXPECT_THAT(input.CurrentStaticJoystickInput.Value(), Near(Vec2(0.5F, 0)));
    screen.engine.Release();
    EXPECT_FALSE(input.StaticJoystickInputActive.Value());
    EXPECT_EQ(input.StaticJoystickInputStartPoint.Value(), anchor);
}

TEST(MInput, JoysticksKeepToTheirActiveAxes) {
    // The dead zone is taken from the length of the movement: (113.14 - 10) / 140 = 0.737, or
    // about 0.521 on each axis. With a single axis the other part is dropped first, which leaves
    // 80 px and exactly 0.5.
    const Vec2 diagonal = glm::normalize(Vec2(1)) * ((glm::length(Vec2(80)) - 10) / 140);
    const std::pair<const char*, Vec2> cases[] = {{"OnlyX", {0.5F, 0}}, {"OnlyY", {0, 0.5F}}, {"BothXY", diagonal}};
    for (const auto& [axes, deflection] : cases) {
        TouchScreen screen(Landscape,
                           fmt::format(R"("_sJoysticActiveAxes": "{0}", "_dJoysticActiveAxes": "{0}")", axes));
        screen.Press(Anchor);
        screen.Glide({80, 80});
        EXPECT_THAT(screen.input->CurrentStaticJoystickInput.Value(), Near(deflection)) << axes;
        EXPECT_THAT(screen.input->CurrentDynamicJoystickInput.Value(), Near(deflection)) << axes;
    }
}

TEST(MInput, TheDynamicAnchorJumpsHalfItsLeashBehindTheFinger) {
    TouchScreen screen(Landscape, R"("_useSmoothAnchorMovement": false)");
    const CInput& input = *screen.input;
    screen.Press(Anchor);
    screen.Glide({300, 0});

    EXPECT_TRUE(input.DynamicJoystickInputActive.Value());
    // The finger is 300 px away, beyond the leash of 180 px, so the anchor jumps to 90 px behind
    // it, at 210. The deflection is then (90 - 10) / 140.
    EXPECT_THAT(input.DynamicJoystickInputStartPoint.Value(), Near(Anchor + Vec2(210, 0)));
    EXPECT_THAT(input.CurrentDynamicJoystickInput.Value(), Near(Vec2(80.0F / 140, 0)));
    screen.engine.Release();
    EXPECT_FALSE(input.DynamicJoystickInputActive.Value());
    EXPECT_EQ(input.CurrentDynamicJoystickInput.Value(), Vec2(0));
}

TEST(MInput, TheSmoothAnchorCreepsAfterTheFingerEachFrame) {
    TouchScreen screen(Landscape);
    const CInput& input = *screen.input;
    screen.Press(Anchor);
    screen.Glide({300, 0});
    EXPECT_THAT(input.CurrentDynamicJoystickInput.Value(), Near(Vec2(1, 0)));

    // More frames than needed: after 17 steps the anchor is at 119 and the finger 181 px ahead, so
    // the 18th still moves it, to 126, where it stays.
    screen.engine.Frames(30);
    // 7 px a frame, until the finger is no more than 180 px ahead.
    EXPECT_THAT(input.DynamicJoystickInputStartPoint.Value(), Near(Anchor + Vec2(126, 0)));
    EXPECT_THAT(input.CurrentDynamicJoystickInput.Value(), Near(Vec2(1, 0)));
}

TEST(MInput, JoystickDistancesScaleWithTheScreensAreaAtEveryEnable) {
    TouchScreen screen({720, 1280});
    const auto module = Scene::Current().FindComponent<MInput>();
    // The second round shows that enabling scales the authored distances afresh. If it scaled the
    // already scaled ones, the same movement would deflect further.
    for (int enabling = 0; enabling < 2; ++enabling) {
        screen.Press(Anchor);
        // Dead zone 10 and full deflection 150 shrink to 4.44 and 66.67.
        screen.Glide({35.5556F, 0});
        EXPECT_THAT(screen.input->CurrentStaticJoystickInput.Value(), Near(Vec2(0.5F, 0)));
        screen.engine.Release();
        module->SetEnabled(false);
        module->SetEnabled(true);
    }
}

TEST(MInput, ThePointerMovementFallsBackToZeroWhenThePointerRests) {
    TouchScreen screen(Portrait);
    std::vector<Vec2> movements;
    screen.input->CurrentPointerMovement.Subscribe([&](Vec2 movement) { movements.push_back(movement); })
        .AddTo(screen.subscriptions);
    screen.Press({100, 700});
    screen.Glide({30, 0});
    screen.engine.Frame();
    screen.Glide({20, 5});
    screen.engine.Release();

    // The first zero arrives on subscribing and the press adds none, as the value has not changed.
    // The resting frame and the release bring the other two.
    EXPECT_THAT(movements, ElementsAre(Vec2(0), Vec2(30, 0), Vec2(0), Vec2(20, 5), Vec2(0)));
}

} // namespace
