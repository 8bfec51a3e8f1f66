/*
 * Tests the layer that shows short toasts and a connection indicator, driving it through Stack()
 * and reading its scene objects back. Each test shows something first, since the helpers look the
 * layer up on the stack and go on from its List child. Time is advanced with the engine's Frame,
 * Frames and Seconds, so a check made straight after a call sees the state before the next frame.
 */
#include "engine/content/Content.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Instantiate.h"
#include "gui/core/GuiFixture.h"
#include "gui/core/toasts/MessageElement.h"
#include "gui/core/toasts/ScreenMessage.h"
#include "support/Matchers.h"

using namespace Engine;
using namespace Vantoru::Gui;
using namespace Vantoru::Gui::Controllers;
using namespace Testing;
using namespace Testing::Gui;
using namespace testing;

namespace {

class Toasts : public GuiTest {
protected:
    Handle<ScreenMessage> Layer() { return Stack().TryGet<ScreenMessage>(); }
    // Dereferences the layer, so it may be called only once one is on the stack.
    Transform& List() { return Layer()->Owner().Find("List")->GetTransform(); }
    Vec2 ListPosition() { return Handle<Transform>(&List()).As<RectTransform>()->AnchoredPosition(); }

    // Lists the toasts in child order, oldest first, and adds "~" to one that is hiding but not
    // yet destroyed. Each child of List must carry both a Text and a MessageElement.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Handle<Transform> toast : List().Children()) {
            const auto element = toast->Owner().GetComponent<Elements::MessageElement>();
            texts.push_back(toast->Owner().GetComponent<Text>()->GetText() + (element->IsHiding() ? "~" : ""));
        }
        return texts;
    }
};

TEST_F(Toasts, KeepTheNewestFiveAndGlideUpAfterEach) {
    for (int i = 1; i <= 7; ++i) {
        Stack().ShowMessage(std::to_string(i));
    }
    EXPECT_THAT(Entries(), ElementsAre("ScreenMessage"));
    // No frame has run, so the toasts over the limit are still children: 7 shown minus 5 kept
    // leaves 1 and 2 hiding.
    EXPECT_THAT(Texts(), ElementsAre("1~", "2~", "3", "4", "5", "6", "7"));
    EXPECT_EQ(ListPosition(), Vec2(0, 440 - 7 * 100)) << "each restart begins a line below where the list is";

    engine.Seconds(0.3);
    EXPECT_THAT(ListPosition(), Near(Vec2(0, 440)));
    engine.Seconds(0.1);
    Stack().ShowAlert("8");
    EXPECT_THAT(ListPosition(), Near(Vec2(0, 340)));
    engine.Seconds(0.1);
    EXPECT_THAT(ListPosition().y, AllOf(Gt(340.0F), Lt(440.0F)));
    engine.Seconds(0.16);
    EXPECT_THAT(ListPosition(), Near(Vec2(0, 440)));
    EXPECT_THAT(Texts(), ElementsAre("4", "5", "6", "7", "8")) << "3 has left quickly";

    engine.Seconds(3.5);
    EXPECT_THAT(Texts(), IsEmpty()) << "each hides and kills itself through its animation";
}

TEST_F(Toasts, AtQualityZeroNothingAnimatesAndTimersDestroyThem) {
    QualitySettings::Current().SetLevel(0);
    for (int i = 1; i <= 7; ++i) {
        Stack().ShowMessage(std::to_string(i));
    }
    EXPECT_EQ(ListPosition(), Vec2(0, 440));
    // After one frame 1 and 2 are gone altogether, with no hiding phase marked by "~".
    engine.Frame();
    EXPECT_THAT(Texts(), ElementsAre("3", "4", "5", "6", "7"));
    engine.Seconds(3);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Toasts, WarningsAreYellowAndMayWaitInGameTime) {
    Stack().ShowWarning("now", 0);
    Stack().ShowWarning("later", 2);
    // A delay of 0 or below shows the warning at once, so this one overtakes "later" and takes the
    // second place.
    Stack().ShowWarning("also now", -1);
    EXPECT_THAT(Texts(), ElementsAre("now", "also now"));
    engine.Seconds(2.05);
    EXPECT_THAT(Texts(), ElementsAre("now", "also now", "later"));
    EXPECT_EQ(List().Child(2).Owner().GetComponent<Text>()->GetColor(), ScreenMessage::WarningColor);
}

TEST_F(Toasts, ASlideOfNoLengthPlacesTheListAtOnce) {
    // Brings up the usual layer, whose handle is needed to switch it off before a second one is
    // made from Quick.json.
    Stack().ShowMessage("warm");
    const auto layer = Layer();
    engine.WriteContent("Quick.json", R"({"template": "gui/ToastLayer.json",
                                          "components": {"ScreenMessage": {"_slideUpDuration": 0}}})");
    layer->Owner().SetActive(false);
    const auto quick = Engine::Instantiate(Content::LoadTemplate("Quick.json"), &canvas->GetTransform());
    quick->GetComponent<ScreenMessage>()->ShowMessage("at once");
    engine.Frame();
    const Vec2 position = quick->Find("List")->GetComponent<RectTransform>()->AnchoredPosition();
    EXPECT_EQ(position, Vec2(0, 440));
}

TEST_F(Toasts, TheIndicatorShowsWhileAttemptsAreCountedIn) {
    Stack().ShowConnection(true, "a");
    Stack().ShowConnection(true, "a");
    const auto connection = Layer()->Owner().Find("Connection");
    EXPECT_TRUE(connection->ActiveSelf());

    Stack().ShowConnection(false, "b");
    engine.Seconds(0.5);
    EXPECT_TRUE(connection->ActiveSelf());
    EXPECT_EQ(connection->Find("Label")->GetComponent<Text>()->GetText(), "b");
    EXPECT_EQ(Layer()->CanvasGroup()->Alpha(), 1);

    Stack().ShowConnection(false, "c");
    engine.Seconds(0.5);
    EXPECT_FALSE(connection->ActiveSelf());
    // The count may fall below zero: after 2, 1 and 0 this report makes it -1, so the next true
    // only brings it back to 0 and the indicator stays hidden.
    Stack().ShowConnection(false, "d");
    engine.Seconds(0.5);
    Stack().ShowConnection(true, "e");
    EXPECT_EQ(Layer()->RetainCount(), 0);
    EXPECT_FALSE(connection->ActiveSelf());
}

TEST_F(Toasts, AConnectionReportLeavesDelayedWarningsAndTheSlideRunning) {
    Stack().ShowWarning("later", 0.5);
    Stack().ShowMessage("a");
    Stack().ShowConnection(true, "x");
    engine.Seconds(0.3);
    EXPECT_THAT(ListPosition(), Near(Vec2(0, 440))) << "the slide went on";
    Stack().ShowConnection(false, "x");
    // By the end of this wait 0.3 + 0.4 = 0.7 seconds have passed, so the 0.5-second delay ran out
    // after the indicator was told to close.
    engine.Seconds(0.4);
    EXPECT_THAT(Texts(), ElementsAre("a", "later"));
    EXPECT_EQ(Layer()->CanvasGroup()->Alpha(), 1);
}

TEST_F(Toasts, AnOpenThatCutsACloseShortTakesTapsAgain) {
    Stack().ShowConnection(true, "a");
    engine.Seconds(0.5);
    Stack().ShowConnection(false, "a");
    EXPECT_FALSE(Layer()->CanvasGroup()->Interactable()) << "a closing layer takes no taps";
    // Few enough frames to catch the close under way; the new open must then restore both the taps
    // and the full alpha.
    engine.Frames(3);
    Stack().ShowConnection(true, "b");
    engine.Seconds(0.5);
    EXPECT_TRUE(Layer()->CanvasGroup()->Interactable());
    EXPECT_EQ(Layer()->CanvasGroup()->Alpha(), 1);
}

TEST_F(Toasts, TheIconsWavesFollowTheirDelays) {
    Stack().ShowConnection(true, "a");
    const auto icon = Layer()->Owner().Find("Connection/Icon");
    const auto alpha = [&](const char* name) { return icon->Find(name)->GetComponent<OpacityGroup>()->Alpha(); };
    engine.Seconds(0.3);
    EXPECT_NEAR(alpha("Radio"), 0.5, 0.1);
    // Times add up from the report: 0.8 seconds after this wait, then 1.0 and 1.2. Wave is still
    // at 0 when Radio is full, about half way at 1.0 and full at 1.2.
    engine.Seconds(0.5);
    EXPECT_EQ(alpha("Radio"), 1);
    EXPECT_EQ(alpha("Wave"), 0) << "its delay has not passed";
    engine.Seconds(0.2);
    EXPECT_NEAR(alpha("Wave"), 0.5, 0.1);
    engine.Seconds(0.2);
    EXPECT_EQ(alpha("Wave"), 1);
}

} // namespace
