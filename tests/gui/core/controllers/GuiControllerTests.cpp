/*
 * Checks how controllers open and close with a cross-fade, animator clips, the gentle animation, a
 * popup or no animation, and then how they are sorted and reused. Open installs OnOpen through the
 * callback given to Show, and SecondsUntil runs frames until that flag turns. The Mends tests show
 * the same type twice, because the pool hands the same object out again and anything left from its
 * first use would come to light.
 */
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "gui/core/GuiFixture.h"

using namespace Engine;
using namespace Vantoru::Gui;
using namespace Testing;
using namespace Testing::Gui;
using namespace testing;

namespace {

class Animations : public GuiTest {
protected:
    /// Seconds of frames until `done` turns true; -1 when it does not within two seconds.
    double SecondsUntil(const bool& done) {
        // Real time keeps the measure working while the game's time scale is 0. A timeout gives
        // -1, which lies outside every range the tests accept.
        const double start = Time::Now(TimeMode::Real);
        return engine.RunUntil([&] { return done; }, 2) ? Time::Now(TimeMode::Real) - start : -1;
    }

    template <class T>
    Handle<T> Open(DisplayMode mode, bool& opened) {
        // The handler goes in through Show's callback and not after Show returns, because an
        // opening without animation finishes inside the call that starts it.
        return Stack().Show<T>(mode, [&](T& controller) { controller.OnOpen = [&] { opened = true; }; });
    }
};

TEST_F(Animations, ACrossFadeTakesAQuarterSecondEachWayAndReportsOnce) {
    bool opened = false;
    int closes = 0;
    const auto lobby = Open<Lobby>(DisplayMode::Screen, opened);
    EXPECT_EQ(lobby->CanvasGroup()->Alpha(), 0);
    EXPECT_NEAR(SecondsUntil(opened), 0.27, 0.03);
    EXPECT_EQ(lobby->CanvasGroup()->Alpha(), 1);

    Stack().Show<Shop>(DisplayMode::Screen);
    // The capture copies the old handler before the assignment replaces it. It must still be
    // called, so that whatever was set to finish the close happens, while the counter shows that
    // the fade reports once.
    lobby->OnClose = [&, previous = lobby->OnClose] {
        ++closes;
        previous();
    };
    engine.Seconds(0.1);
    // 0.1 of the 0.25 seconds have passed, so the alpha is near 1 - 0.4 = 0.6.
    EXPECT_THAT(lobby->CanvasGroup()->Alpha(), AllOf(Gt(0.4F), Lt(0.8F)));
    engine.Seconds(0.5);
    EXPECT_EQ(closes, 1);
}

TEST_F(Animations, AnAnimatorDialogWaitsForItsClipsAndSkipsTheCloseClipWhileOpening) {
    bool opened = false;
    const auto settings = Open<Settings>(DisplayMode::Dialog, opened);
    EXPECT_NEAR(SecondsUntil(opened), 0.5, 0.03);
    EXPECT_EQ(settings->Owner().Find("Panel")->GetTransform().LocalScale(), Vec3(1));

    bool closed = false;
    // The flag opened is already true from the first dialog and is not read again. What counts is
    // closed, which has to turn true inside AnimateClose, two frames into an open clip of half a
    // second.
    const auto again = Open<Settings>(DisplayMode::DialogCloseOthers, opened);
    again->OnClose = [&] { closed = true; };
    engine.Frames(2);
    again->AnimateClose();
    EXPECT_TRUE(closed) << "the open clip was still running";
}

TEST_F(Animations, AGentleDialogPlaysInRealTimeWhileTheGameIsPaused) {
    Time::SetScale(0);
    bool opened = false;
    const auto rate = Open<Rate>(DisplayMode::Dialog, opened);
    const auto body = rate->Owner().Find("Body");
    engine.Frames(2);
    // Two frames into a clip of half a second the body has started to grow but is still small,
    // although the game's clock stands still.
    EXPECT_THAT(body->GetTransform().LocalScale().x, AllOf(Gt(0.0F), Lt(0.2F)));
    EXPECT_NEAR(SecondsUntil(opened), 0.5, 0.05);
    EXPECT_EQ(body->GetTransform().LocalScale(), Vec3(1));

    rate->Close();
    engine.Frames(3);
    EXPECT_EQ(body->GetTransform().LocalScale(), Vec3(0)) << "its short close clip has played";
    EXPECT_FALSE(rate->Owner().ActiveSelf());
}

TEST_F(Animations, AGentleDialogDestroyedMidOpenStopsItsPlayer) {
    bool opened = false;
    const auto rate = Open<Rate>(DisplayMode::Dialog, opened);
    const auto body = rate->Owner().Find("Body");
    engine.Frames(3);
    // This destroys the controller component only; its object and the Body child live on. The
    // player on the child would run to the end of its clip if the controller did not stop it.
    DestroyImmediate(rate);
    const Vec3 scale = body->GetTransform().LocalScale();
    engine.Seconds(1);
    EXPECT_FALSE(opened);
    EXPECT_EQ(body->GetTransform().LocalScale(), scale) << "the player on the child plays no more of its clip";
}

TEST_F(Animations, APopupPopsItsActiveElementsInOneAfterAnother) {
    bool opened = false;
    const auto reward = Stack().Show<Reward>(DisplayMode::Dialog);
    reward->OnOpen = [&] { opened = true; };
    // OnOpen was set after Show, so the animation is started again by hand to see the handler run
    // inside the call.
    reward->AnimateOpen();
    EXPECT_TRUE(opened) << "the popup does not hold up the open";
    const auto scale = [&](const char* name) { return reward->Owner().Find(name)->GetTransform().LocalScale().x; };
    // A starts at 0.3 while B and D wait at 0 for their turn. C keeps its scale of 1, because
    // inactive elements are passed over.
    EXPECT_THAT((std::array{scale("A"), scale("B"), scale("C"), scale("D")}), ElementsAre(0.3F, 0, 1, 0));

    engine.Seconds(0.32);
    // The starts lie about 0.3 seconds apart. At 0.32 seconds B has just left its starting scale
    // and D still waits; at 0.62 seconds D has left it too.
    EXPECT_THAT(scale("B"), AllOf(Gt(0.3F), Lt(0.4F)));
    EXPECT_EQ(scale("D"), 0);
    engine.Seconds(0.3);
    EXPECT_GT(scale("D"), 0.3F);
    engine.Seconds(1);
    EXPECT_THAT((std::array{scale("A"), scale("B"), scale("C"), scale("D")}), ElementsAre(1, 1, 1, 1));

    reward->Close();
    engine.Seconds(0.1);
    EXPECT_THAT(reward->CanvasGroup()->Alpha(), AllOf(Gt(0.4F), Lt(0.8F))) << "it leaves with a cross-fade";
}

TEST_F(Animations, WithoutAnimationOpenAndCloseFinishInTheCall) {
    bool opened = false, closed = false;
    const auto shop = Stack().Show<Shop>(DisplayMode::Screen);
    shop->OnOpen = [&] { opened = true; };
    shop->AnimateOpen();
    EXPECT_TRUE(opened);

    const auto lobby = Stack().Show<Lobby>(DisplayMode::Dialog);
    // A Lobby normally closes with a cross-fade, which would report only after some frames.
    lobby->DisableAnimation();
    lobby->OnClose = [&] { closed = true; };
    lobby->AnimateClose();
    EXPECT_TRUE(closed);
    EXPECT_EQ(shop->ThisRectTransform()->Size(), lobby->ThisRectTransform()->Size());
}

TEST_F(Animations, ADialogSortsAboveTheOnesBeforeItUnlessItKeepsItsTemplatesCanvasOrder) {
    Stack().Show<Settings>(DisplayMode::Dialog);
    const auto rate = Stack().Show<Rate>(DisplayMode::Dialog);
    // Each dialog takes the highest order so far plus 2, so Settings has 2 and Rate has 4. The
    // canvas adds a base of 10, which makes 14.
    EXPECT_EQ(rate->SortingOrder(), 4);
    EXPECT_EQ(rate->GetComponent<Canvas>()->SortingOrder(), 14);

    const auto notice = Stack().Show<Notice>(DisplayMode::Dialog);
    // The 7 comes from the notice's template and reaches the canvas without the base of 10. The
    // next dialog counts on from it: 7 + 2 = 9.
    EXPECT_EQ(notice->SortingOrder(), 7);
    EXPECT_EQ(notice->GetComponent<Canvas>()->SortingOrder(), 7);
    EXPECT_FALSE(notice->GetComponent<Canvas>()->OverrideSorting());
    EXPECT_EQ(Stack().Show<Lobby>(DisplayMode::Dialog)->SortingOrder(), 9) << "the next one sorts above it";
}

class Mends : public GuiTest {};

TEST_F(Mends, InitRunsAtEveryShowBeforePlacingWithTheScreensSize) {
    const auto lobby = Stack().Show<Lobby>(DisplayMode::Screen);
    EXPECT_EQ(lobby->inits, 1);
    // The full width shows that the lobby already had its final size when Init ran, so Init may
    // lay things out by it.
    EXPECT_EQ(lobby->widthAtInit, 1080);
    // Closing with false skips the fade, so the lobby is back in the pool at once and the next
    // Show can hand it out again.
    Stack().Close(lobby, false);
    EXPECT_EQ(Stack().Show<Lobby>(DisplayMode::Screen), lobby);
    EXPECT_EQ(lobby->inits, 2);
}

TEST_F(Mends, AScreenTakesNoTapsWhileItFadesOut) {
    const auto lobby = Stack().Show<Lobby>(DisplayMode::Screen);
    engine.Seconds(0.5);
    engine.Tap("Lobby/Play");
    EXPECT_EQ(lobby->taps, 1);

    lobby->Close();
    // No frame has run since Close, so the button is still in sight and only the closing itself
    // can keep the tap away.
    engine.Tap("Lobby/Play");
    EXPECT_EQ(lobby->taps, 1);
    engine.Seconds(0.5);

    Stack().Show<Lobby>(DisplayMode::Screen);
    engine.Seconds(0.5);
    engine.Tap("Lobby/Play");
    EXPECT_EQ(lobby->taps, 2) << "a new show takes taps again";
}

TEST_F(Mends, ACloseWithoutAnimationOfAReusedControllerRunsOnlyItsOwnCompletion) {
    const auto lobby = Stack().Show<Lobby>(DisplayMode::Screen);
    // A complete close comes first, so that a completion left on the reused lobby would run again
    // in the second close and push a count above 1.
    lobby->Close();
    engine.Seconds(0.5);
    ASSERT_EQ(Stack().Show<Lobby>(DisplayMode::Screen), lobby) << "the pool hands the same one out again";

    int removed = 0, tops = 0;
    // Declared after the counters, so the subscriptions that refer to them end first. Watching
    // starts after the second show and covers the immediate close alone.
    CompositeDisposable watching;
    Stack()
        .OnGuiStackChanged()
        .Subscribe([&](const GuiStackChange& change) { removed += change.added ? 0 : 1; })
        .AddTo(watching);
    Stack().TopChanged().Subscribe([&](const Handle<GuiControllerBase>&) { ++tops; }).AddTo(watching);
    lobby->CloseImmediate();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(tops, 1);
    EXPECT_THAT(Entries(), IsEmpty());
    EXPECT_FALSE(lobby->Owner().ActiveSelf()) << "back in the pool";
}

TEST_F(Mends, AControllerClosedWhileHiddenComesBackInSight) {
    const auto shop = Stack().Show<Shop>(DisplayMode::Screen);
    const auto rate = Stack().Show<Rate>(DisplayMode::Dialog);
    // The two are hidden in different ways: the screen is moved aside and the dialog's canvas is
    // switched off. The last checks make sure that both are undone when the pool hands them out
    // again.
    Stack().Show<Settings>(DisplayMode::DialogHideScreen);
    EXPECT_TRUE(shop->IsHidden());
    EXPECT_TRUE(rate->IsHidden());

    Stack().CloseAll();
    engine.Seconds(1);
    EXPECT_EQ(Stack().Show<Shop>(DisplayMode::Screen), shop);
    EXPECT_EQ(Stack().Show<Rate>(DisplayMode::Dialog), rate);
    EXPECT_FALSE(shop->IsHidden());
    EXPECT_EQ(shop->ThisRectTransform()->AnchoredPosition(), Vec2(0));
    EXPECT_TRUE(rate->GetComponent<Canvas>()->Enabled());
}

} // namespace
