/*
 * Drives a SpecialButton with simulated presses and checks its events, its scale animation and its
 * locks. The fixture spawns the button from a template and counts clicks, long presses and
 * before-click calls, while the tests move the engine's time on by set amounts and compare. The
 * button rests at scale 2, goes down to 1.9 while held and swings to about 2.1 on release before
 * it settles.
 */
#include "Game.h"
#include "engine/core/Lifetime.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/RectTransform.h"
#include "screens/SpecialButton.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace testing;
using Vantoru::Pellworth::Gui::SpecialButton;

namespace {

class PressButton : public Test {
protected:
    PressButton() {
        const Engine::Handle<Engine::SceneObject> root = engine.Spawn(R"({ "template": "screens/PressButton.json" })");
        button = root->Find("Button")->GetComponent<SpecialButton>();
        rect = button->GetComponent<Engine::RectTransform>();
        clicks = button->Clicked().Subscribe([this] { ++clicked; });
        longPresses = button->LongPressed().Subscribe([this] { ++longPressed; });
        beforeClicks = button->AddBeforeClickListner([this] { ++beforeClicked; });
        engine.Frame();
        // The sounds have no manager to go to here.
        engine.TakeErrors();
    }

    // The lower left corner of the scaled rectangle, taking the pivot to be in its middle. With a
    // side of 100 it lies 100 from the position at scale 2 and 95 at scale 1.9, so it stays put
    // during a press only if the position moves along with the scale.
    Engine::Vec2 Corner() const { return rect->AnchoredPosition() - rect->SizeDelta() * rect->LocalScale().x * 0.5F; }

    // Declared first and so destroyed last: the handles and subscriptions below go while the
    // engine still exists. The counters likewise outlive the subscriptions that write to them.
    Harness engine{{.registerTypes = Game::RegisterTypes}};
    Engine::Handle<SpecialButton> button;
    Engine::Handle<Engine::RectTransform> rect;
    int clicked = 0;
    int longPressed = 0;
    int beforeClicked = 0;
    Engine::Disposable clicks;
    Engine::Disposable longPresses;
    Engine::Disposable beforeClicks;
};

TEST_F(PressButton, ShrinksWhileHeldOvershootsOnReleaseAndSettlesAboutItsPivot) {
    const Engine::Vec2 corner = Corner();
    engine.Press({300, 300});
    engine.Seconds(0.1);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.9F);
    EXPECT_NEAR(glm::distance(Corner(), corner), 0, 0.01);

    engine.Release();
    engine.Seconds(0.055);
    // The overshoot is sampled in passing, so it gets a tolerance, while the held and resting
    // scales are compared as settled values.
    EXPECT_NEAR(rect->LocalScale().x, 2.1F, 0.02);
    engine.Seconds(0.1);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 2);
    EXPECT_NEAR(glm::distance(Corner(), corner), 0, 0.01);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(beforeClicked, 1);
    engine.TakeErrors();
}

TEST_F(PressButton, ALongPressFiresItsOwnEventAndSwallowsTheClickAndSlidingOffEndsIt) {
    engine.Press({300, 300});
    // Just past the long-press time, while the 0.9 seconds of the next press fall just short of
    // it. Together they pin the timeout between the two.
    engine.Seconds(1.05);
    engine.Release();
    EXPECT_EQ(longPressed, 1);
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(beforeClicked, 0);

    engine.Press({300, 300});
    engine.Seconds(0.9);
    engine.Release();
    EXPECT_EQ(longPressed, 1);
    EXPECT_EQ(clicked, 1);

    // Sliding off before the timeout ends the long press, and a release off the button clicks nothing; the pose
    // still settles.
    engine.Press({300, 300});
    engine.Seconds(0.5);
    engine.MoveTo({900, 900});
    // With the half second before, the pointer has now been down for 1.5 seconds, so a timer that
    // was still running would have fired.
    engine.Seconds(1);
    engine.Release();
    engine.Seconds(0.2);
    EXPECT_EQ(longPressed, 1);
    EXPECT_EQ(clicked, 1);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 2);
    engine.TakeErrors();
}

TEST_F(PressButton, AHeldPressEndsWithAButtonThatWasNeverActive) {
    const Engine::Handle<Engine::SceneObject> root =
        engine.Spawn(R"({"children": [{"name": "Off", "active": false, "template": "screens/PressButton.json"}]})");
    const Engine::Handle<SpecialButton> idle = root->Find("Off/Button")->GetComponent<SpecialButton>();
    int held = 0;
    const Engine::Disposable holding = idle->LongPressed().Subscribe([&] { ++held; });
    // Taken before the press, so the long-press timer is not in it. The count has to end below
    // this, and a timer left behind could make up for a subscription that went.
    const std::size_t live = Engine::Subscription::LiveCount();
    // Called directly, so that the press reaches the button although it is switched off.
    idle->OnPointerDown({});
    Engine::Destroy(root);
    engine.Frame();
    EXPECT_LT(Engine::Subscription::LiveCount(), live) << "the long-press timer goes with the button";
    engine.Seconds(1.5);
    EXPECT_EQ(held, 0);
    engine.TakeErrors();
}

TEST_F(PressButton, APressWhileItCannotBePressedAndAReleaseOnceItCanLeaveItsPoseAlone) {
    // The press comes while the button refuses it and the release while it accepts it, so that
    // release has no shrink to undo.
    button->SetInteractable(false);
    engine.Press({300, 300});
    button->SetInteractable(true);
    engine.Release();
    engine.Seconds(0.2);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 2);

    engine.Press({300, 300});
    engine.Seconds(0.1);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.9F) << "the next press animates as the first would";
    engine.Release();
    engine.Seconds(0.2);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 2);
    engine.TakeErrors();
}

TEST_F(PressButton, AtTheLowestQualityItClicksWithoutMoving) {
    // The first button goes before the second comes, so that only one of them can take the press
    // at this spot. The quality level is set before the spawn, so the new button has it from the
    // start.
    Engine::Destroy(&button->Owner());
    Engine::QualitySettings::Current().SetLevel(0);
    const Engine::Handle<SpecialButton> still =
        engine.Spawn(R"({ "template": "screens/PressButton.json" })")->Find("Button")->GetComponent<SpecialButton>();
    const Engine::Disposable stillClicks = still->Clicked().Subscribe([this] { ++clicked; });
    engine.Frame();

    engine.Press({300, 300});
    engine.Seconds(0.1);
    EXPECT_FLOAT_EQ(still->GetComponent<Engine::RectTransform>()->LocalScale().x, 2);
    engine.Release();
    engine.Seconds(0.2);
    EXPECT_FLOAT_EQ(still->GetComponent<Engine::RectTransform>()->LocalScale().x, 2);
    EXPECT_EQ(clicked, 1);
    engine.TakeErrors();
}

TEST_F(PressButton, StaysOffWhileAnyOwnerHoldsALock) {
    // Only the addresses matter, as they tell the owners apart; the values may be equal.
    const int first = 0;
    const int second = 0;
    button->Lock(true, &first);
    // A second lock by the same owner counts once. A plain counter would reach 3 here and still
    // stand at 1 after both releases, leaving the button off.
    button->Lock(true, &first);
    button->Lock(true, &second);
    button->Lock(false, &first);
    EXPECT_FALSE(button->Enabled());
    button->Lock(false, &second);
    EXPECT_TRUE(button->Enabled());
}

TEST_F(PressButton, SwitchedOffMidPressItReturnsToItsRestingPose) {
    const Engine::Vec2 position = rect->AnchoredPosition();
    engine.Press({300, 300});
    engine.Seconds(0.03);
    // The press is 0.03 seconds old, so the shrink is still under way. No time passes before the
    // checks, so the pose has to be restored within this call.
    button->SetEnabled(false);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 2);
    EXPECT_NEAR(glm::distance(rect->AnchoredPosition(), position), 0, 0.01);
    engine.TakeErrors();
}

} // namespace
