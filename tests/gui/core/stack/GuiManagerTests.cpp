/*
 * Checks the GUI stack through its manager and its contract: what each display mode does to the
 * entries below, the ways of closing, the shade, the back key, the fades and the drawn picture.
 * The Stacking constructor subscribes to both of the stack's notices, and tests compare the
 * recorded tops and changes, clearing them where the set-up has already filled them. Entries
 * follows a close at once, while OnScreen lags behind as long as a controller fades, so tests
 * often run some time between two checks.
 */
#include "engine/async/Coroutine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/ui/canvas/Canvas.h"
#include "gui/core/GuiFixture.h"
#include "gui/core/stack/CGUI.h"
#include "gui/core/stack/Modal.h"
#include "gui/core/toasts/ScreenMessage.h"

using namespace Engine;
using namespace Vantoru::Gui;
using namespace Testing;
using namespace Testing::Gui;
using namespace testing;

namespace {

class Stacking : public GuiTest {
protected:
    // The GuiTest constructor has already found the manager and run the first frame, so whatever
    // was announced during that frame is not recorded.
    Stacking() {
        Stack()
            .TopChanged()
            .Subscribe([this](Handle<GuiControllerBase> top) {
                // The handle is empty when the stack has no top left, so it is tested before its
                // type is read.
                tops.push_back(top ? std::string(top->Type().Name()) : "none");
            })
            .AddTo(subscriptions);
        Stack()
            .OnGuiStackChanged()
            .Subscribe([this](const GuiStackChange& change) {
                changes.push_back(fmt::format("{}{}", change.added ? '+' : '-', change.controller->Type().Name()));
            })
            .AddTo(subscriptions);
    }

    std::vector<std::string> tops;
    std::vector<std::string> changes;
    // Declared last and therefore destroyed first, so the callbacks end before the vectors they
    // write to.
    CompositeDisposable subscriptions;
};

TEST_F(Stacking, PublishesItselfInTheContractBeforeRegisteringIt) {
    const auto contract = Contract();
    ASSERT_TRUE(contract);
    // Whoever resolves the contract may use the manager at once, so its value has to be in place
    // by the time the contract can be found.
    EXPECT_EQ(contract->GuiManager.Value(), Handle<IGuiManager>(manager));
}

TEST_F(Stacking, AScreenClosesTheOldScreenWhoseDepartureIsAnnouncedAfterItsFade) {
    const auto lobby = Stack().Show<Lobby>(DisplayMode::Screen);
    engine.Seconds(0.5);
    changes.clear();
    // Whether the closed screen was already back in the pool when its departure was announced.
    std::vector<std::string> order;
    CompositeDisposable watching;
    Stack()
        .TopChanged()
        .Subscribe([&](const Handle<GuiControllerBase>&) { order.emplace_back("top"); })
        .AddTo(watching);
    Stack()
        .OnGuiStackChanged()
        .Subscribe([&](const GuiStackChange& change) {
            order.emplace_back(change.added ? "+" : change.controller->Owner().ActiveSelf() ? "-shown" : "-pooled");
        })
        .AddTo(watching);

    Stack().Show<Shop>(DisplayMode::Screen);
    EXPECT_THAT(Entries(), ElementsAre("Shop"));
    EXPECT_THAT(changes, ElementsAre("+Shop"));
    // The lobby has left the stack but is still drawn beneath the shop while it fades, which is
    // why its departure is not announced yet.
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Lobby", "Shop"));

    engine.Seconds(0.35);
    EXPECT_THAT(changes, ElementsAre("+Shop", "-Lobby"));
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Shop"));
    EXPECT_EQ(lobby->GetTransform().Parent()->Owner().Name(), "GuiPool");
    // Show announces the top and then the addition. The end of the fade announces the top once
    // more and then the departure, with the lobby already pooled by that time.
    EXPECT_THAT(order, ElementsAre("top", "+", "top", "-pooled"));
}

TEST_F(Stacking, AScreenGoesBelowAPersistentEntryWithoutChangingTheTop) {
    // A message is a persistent entry and stays above screens. The lobby is therefore put in
    // beneath it, in the stack and among the siblings, and the top remains the same.
    Stack().ShowMessage("Saved");
    tops.clear();
    changes.clear();

    Stack().Show<Lobby>(DisplayMode::Screen);

    EXPECT_THAT(Entries(), ElementsAre("Lobby", "ScreenMessage"));
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Lobby", "ScreenMessage"));
    EXPECT_THAT(tops, IsEmpty());
    EXPECT_THAT(changes, ElementsAre("+Lobby"));
}

TEST_F(Stacking, EachModeLeavesHidesOrClosesTheScreensAndDialogsBelow) {
    struct Case {
        DisplayMode mode;
        /// Bottom first; "~" marks a hidden entry.
        std::vector<std::string> after;
    };
    // Each row starts with the shop and the rate dialog on it, then shows the reward in its mode.
    // Screen closes only the old screen, DialogAddFront hides only the dialog, DialogCloseOthers
    // closes the dialog and leaves the screen, and DialogHideScreen hides both.
    const Case cases[] = {
        {DisplayMode::Persistent, {"Shop", "Rate", "Reward"}},
        {DisplayMode::Screen, {"Rate", "Reward"}},
        {DisplayMode::DialogAddFront, {"Shop", "Rate~", "Reward"}},
        {DisplayMode::DialogCloseOthers, {"Shop", "Reward"}},
        {DisplayMode::DialogHideScreen, {"Shop~", "Rate~", "Reward"}},
        {DisplayMode::Dialog, {"Shop", "Rate", "Reward"}},
    };
    for (const auto& [mode, after] : cases) {
        Stack().Show<Shop>(DisplayMode::Screen);
        Stack().Show<Rate>(DisplayMode::Dialog);
        Stack().Show<Reward>(mode);
        // The second lets the closing animations end before the entries are read.
        engine.Seconds(1);
        std::vector<std::string> entries;
        for (const Handle<GuiControllerBase> controller : Stack().GetAll([](GuiControllerBase&) { return true; })) {
            entries.push_back(std::string(controller->Type().Name()) + (controller->IsHidden() ? "~" : ""));
        }
        EXPECT_THAT(entries, ElementsAreArray(after)) << EnumName(mode);
        // Each case has to begin with an empty stack, so hidden entries must go as well, and the
        // second gives them time to leave.
        Stack().CloseAll();
        engine.Seconds(1);
    }
}

TEST_F(Stacking, ADialogThatHidesTheScreenShowsItAgainWhenItCloses) {
    const auto shop = Stack().Show<Shop>(DisplayMode::Screen);
    int opens = 0;
    // Set after the shop was shown, so the count of 1 below is the reopening alone.
    shop->OnOpen = [&] { ++opens; };
    const auto settings = Stack().Show<Settings>(DisplayMode::DialogHideScreen);
    EXPECT_TRUE(shop->IsHidden());
    // A hidden screen is moved 5000 units aside and not switched off, so it still appears among
    // the active children.
    EXPECT_EQ(shop->ThisRectTransform()->AnchoredPosition(), Vec2(5000, 0));
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Shop", "Modal", "Settings"));
    // The dialog has order 2 on a base of 10, and the shade lies one below it, at 11.
    EXPECT_EQ(canvas->Find("Modal")->GetComponent<Canvas>()->SortingOrder(), 10 + 2 - 1);

    settings->Close();
    engine.Seconds(0.35);
    EXPECT_FALSE(shop->IsHidden());
    EXPECT_EQ(shop->ThisRectTransform()->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(opens, 1) << "it opens again";
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Shop"));
    // Hiding the shop and showing it again are not changes of the stack and are not announced.
    EXPECT_THAT(changes, ElementsAre("+Shop", "+Settings", "-Settings"));
}

TEST_F(Stacking, DialogModesTreatTheDialogsBelowAsTheyShould) {
    const auto rate = Stack().Show<Rate>(DisplayMode::Dialog);
    const auto settings = Stack().Show<Settings>(DisplayMode::Dialog);
    EXPECT_FALSE(rate->IsHidden());
    EXPECT_EQ(settings->SortingOrder(), 4);
    // The shade sits directly under the top dialog and moves along when another becomes the top,
    // so Rate has none of its own.
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Rate", "Modal", "Settings"));

    const auto reward = Stack().Show<Reward>(DisplayMode::DialogAddFront);
    EXPECT_TRUE(rate->IsHidden());
    EXPECT_TRUE(settings->IsHidden());
    // A dialog is hidden by switching off its canvas, unlike a screen, which is moved aside.
    EXPECT_FALSE(rate->GetComponent<Canvas>()->Enabled());
    engine.Seconds(1);
    bool reopened = false;
    settings->OnOpen = [&] { reopened = true; };
    reward->Close();
    engine.Seconds(1);
    EXPECT_FALSE(settings->IsHidden()) << "the highest dialog comes back";
    EXPECT_TRUE(reopened) << "with its open animation";
    EXPECT_TRUE(rate->IsHidden());
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Rate", "Modal", "Settings")) << "the shade goes back under it";
    // Settings comes back with the order 4 it had, so the shade goes to 10 + 4 - 1 = 13.
    EXPECT_EQ(canvas->Find("Modal")->GetComponent<Canvas>()->SortingOrder(), 10 + 4 - 1);

    const auto other = Stack().Show<Reward>(DisplayMode::DialogCloseOthers);
    // The closed dialogs no longer count for the order even though they have had no time to leave
    // the screen, so the new dialog starts again at 2.
    EXPECT_EQ(other->GetComponent<Canvas>()->SortingOrder(), 10 + 2);
    engine.Seconds(1);
    EXPECT_THAT(Entries(), ElementsAre("Reward"));
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Modal", "Reward"));
}

TEST_F(Stacking, TheBackKeyClosesTheTopDialogOnlyAndHonoursPriorities) {
    Stack().Show<Lobby>(DisplayMode::Screen);
    engine.PressKey(Key::Escape);
    // A screen does not close on the back key, even as the only entry.
    EXPECT_THAT(Entries(), ElementsAre("Lobby"));

    Stack().Show<Settings>(DisplayMode::Dialog);
    // The key is switched off with priority 5. Switching it on again with 3 is too weak to undo
    // that, and only the call with 5 brings the key back.
    Stack().DisableBackButtonProcessing(true, 5);
    engine.PressKey(Key::Escape);
    EXPECT_THAT(Entries(), ElementsAre("Lobby", "Settings"));
    Stack().DisableBackButtonProcessing(false, 3);
    engine.PressKey(Key::Escape);
    EXPECT_THAT(Entries(), ElementsAre("Lobby", "Settings"));
    Stack().DisableBackButtonProcessing(false, 5);
    engine.PressKey(Key::Escape);
    EXPECT_THAT(Entries(), ElementsAre("Lobby"));

    Stack().Show<Settings>(DisplayMode::Dialog);
    Stack().Show<Rate>(DisplayMode::Dialog);
    Stack().ShowMessage("Saved");
    engine.PressKey(Key::Escape);
    EXPECT_THAT(Entries(), ElementsAre("Lobby", "Settings", "ScreenMessage"))
        << "past the toast layer, only the top dialog closes";
}

TEST_F(Stacking, ATapOnTheShadeClosesTheDialogUnderItUnlessItIsModal) {
    Stack().Show<Lobby>(DisplayMode::Screen);
    const auto rate = Stack().Show<Rate>(DisplayMode::DialogHideScreen);
    engine.Seconds(1);
    // The flag is read when the tap comes, not when the dialog is shown: changing it on the open
    // dialog is enough for the same tap to be ignored first and to close the dialog afterwards.
    rate->IsModal = true;
    engine.Tap({100, 100});
    EXPECT_THAT(Entries(), ElementsAre("Lobby", "Rate"));

    rate->IsModal = false;
    engine.Tap({100, 100});
    engine.Seconds(0.5);
    EXPECT_THAT(Entries(), ElementsAre("Lobby"));
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Lobby"));
}

TEST_F(Stacking, ClosingAllButSomeAnnouncesEachAndTakesTheShadeUnlessItIsListed) {
    Stack().Show<Lobby>(DisplayMode::Screen);
    const auto rate = Stack().Show<Rate>(DisplayMode::Dialog);
    Stack().Show<Settings>(DisplayMode::DialogAddFront);
    changes.clear();
    tops.clear();

    Stack().CloseAllExcept<Rate>();
    EXPECT_THAT(Entries(), ElementsAre("Rate"));
    EXPECT_TRUE(rate->IsHidden()) << "what stays is left as it was";
    EXPECT_THAT(changes, ElementsAre("-Lobby", "-Settings"));
    // Two entries are closed, but the top is announced once, with the dialog that stays.
    EXPECT_THAT(tops, ElementsAre("Rate"));
    engine.Seconds(0.5);
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Rate")) << "the shade has gone under the dialog that stays";

    Stack().Show<Settings>(DisplayMode::Dialog);
    // Modal is the type of the shade, which is no entry of the stack. Listing it therefore closes
    // all entries and only spares the shade.
    Stack().ImmediatelyCloseAllExcept<Modal>();
    EXPECT_THAT(Entries(), IsEmpty());
    EXPECT_TRUE(canvas->Find("Modal")->ActiveSelf());
    engine.Frame();
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Modal")) << "without animation the dialogs left at once";

    Stack().Show<Lobby>(DisplayMode::Screen);
    // Lobby derives from GuiController, yet naming the base class does not spare it.
    Stack().CloseAllExcept<GuiController>();
    EXPECT_THAT(Entries(), IsEmpty()) << "only the exact type is kept";
}

TEST_F(Stacking, FindsEntriesByModeAndTellsWhetherDialogsAreOpen) {
    const auto lobby = Stack().Show<Lobby>(DisplayMode::Screen);
    // A screen alone counts as no open window, and it takes no sorting order, so the maximum stays
    // at 0.
    EXPECT_FALSE(Stack().ModalWindowOpened());
    EXPECT_FALSE(Stack().HasOpenWindows());
    EXPECT_EQ(Stack().GetCurrentMaxSortingOrder(), 0);

    const auto settings = Stack().Show<Settings>(DisplayMode::Dialog);
    const auto rate = Stack().Show<Rate>(DisplayMode::Dialog);
    EXPECT_EQ(Stack().GetStackLast(), rate);
    EXPECT_EQ(Stack().GetStackLast(DisplayMode::Dialog), rate);
    EXPECT_EQ(Stack().GetStackLast(DisplayMode::Screen), lobby);
    // A mode without entries gives an empty handle, so the result needs a test before use.
    EXPECT_FALSE(Stack().GetStackLast(DisplayMode::Persistent));
    EXPECT_THAT(Stack().GetStack(DisplayMode::Dialog), ElementsAre(settings, rate));
    EXPECT_TRUE(Stack().ModalWindowOpened());
    EXPECT_TRUE(Stack().HasOpenWindows());
    // The two dialogs have the orders 2 and 4; the base of 10 that their canvases add is not
    // included.
    EXPECT_EQ(Stack().GetCurrentMaxSortingOrder(), 4);
}

TEST_F(Stacking, ClosesByTypeOneByOneOrByPredicateWithoutAnnouncing) {
    Stack().Show<Lobby>(DisplayMode::Screen);
    Stack().Show<Settings>(DisplayMode::Dialog);
    Stack().Show<Rate>(DisplayMode::Dialog);
    Stack().Show<Reward>(DisplayMode::Dialog);
    changes.clear();

    Stack().Close<Rate>();
    engine.Seconds(0.5);
    EXPECT_THAT(Entries(), ElementsAre("Lobby", "Settings", "Reward"));
    EXPECT_THAT(changes, ElementsAre("-Rate"));

    // Closing by predicate takes Settings off the stack without a change notice, so changes still
    // holds only the departure of Rate. Listeners that keep their own list of entries do not learn
    // of this kind of close.
    Stack().CloseAll([](GuiControllerBase& controller) { return Cast<Settings>(controller) != nullptr; });
    engine.Seconds(0.5);
    EXPECT_THAT(Entries(), ElementsAre("Lobby", "Reward"));
    EXPECT_THAT(changes, ElementsAre("-Rate"));
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Lobby", "Reward")) << "the dialog that stays has lost its shade";
}

TEST_F(Stacking, AnImmediateCloseEndsAtOnceAndAKeptControllerIsOnlySwitchedOff) {
    const auto lobby = Stack().Show<Lobby>(DisplayMode::Screen);
    int closes = 0;
    lobby->OnClose = [&] { ++closes; };
    // No frame runs before the checks, so the removal, the notice and the handler all have to
    // happen inside this call.
    lobby->CloseImmediate();
    EXPECT_THAT(Entries(), IsEmpty());
    EXPECT_THAT(changes, ElementsAre("+Lobby", "-Lobby"));
    EXPECT_EQ(closes, 1) << "its own close handler follows";

    const auto kept = Stack().Show<Shop>(DisplayMode::Screen);
    // The flag keeps the shop out of the pool. After its close it is switched off but remains a
    // child of the canvas, and the next Show has to provide another object.
    kept->SetDontDestroyWhenClose(true);
    kept->Close();
    engine.Seconds(0.5);
    EXPECT_FALSE(kept->Owner().ActiveSelf());
    EXPECT_EQ(kept->GetTransform().Parent(), &canvas->GetTransform());
    EXPECT_NE(Stack().Show<Shop>(DisplayMode::Screen), kept) << "a kept controller is never handed out again";
}

TEST_F(Stacking, TheBackKeyIsOfferedToListenersAndDisposingLetsGoOfTheKeyAndTheFades) {
    int presses = 0;
    Stack().OnBackButton().Subscribe([&] { ++presses; }).AddTo(subscriptions);
    Stack().Show<Settings>(DisplayMode::Dialog);
    // One press does both: the listener hears it and the dialog closes.
    engine.PressKey(Key::Escape);
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(Entries(), IsEmpty());

    Stack().Show<Settings>(DisplayMode::Dialog);
    // Dispose ends the stack's subscriptions but leaves its entries alone, so Settings remains
    // stacked.
    Stack().Dispose();
    engine.PressKey(Key::Escape);
    EXPECT_THAT(Entries(), ElementsAre("Settings")) << "the stack no longer hears the key";
    // A fade-in of 0 seconds would show by the next frame if the stack still heard the command, so
    // an alpha of 0 proves that it does not.
    Contract()->DoFadeIn.Execute({0, {}});
    engine.Frame();
    EXPECT_EQ(canvas->Find("Fade")->GetComponent<OpacityGroup>()->Alpha(), 0);
}

TEST_F(Stacking, AStackThatIsDestroyedIsCalledNoMoreByTheKeyAClosingScreenOrAWait) {
    const auto lobby = Stack().Show<Lobby>(DisplayMode::Screen);
    engine.Seconds(0.5);
    // Counted before the wait and the fade begin, so the same number at the end means that both
    // routines are gone.
    const std::size_t routines = Detail::Coroutine::LiveCount();
    // The last argument makes TryGet wait until a Rate is shown. None ever is, so the wait has to
    // end with the manager, without calling back.
    Stack().TryGet<Rate>([](Rate&) { ADD_FAILURE() << "no stack is left to show one"; }, true);
    lobby->Close();
    // 0.1 seconds leave the lobby in the middle of its quarter-second fade, so the fade is still
    // running when the manager goes.
    engine.Seconds(0.1);

    DestroyImmediate(manager);
    engine.PressKey(Key::Escape);
    engine.Seconds(0.5);
    EXPECT_EQ(Detail::Coroutine::LiveCount(), routines) << "the wait and the fade have ended";
    EXPECT_FALSE(lobby->Owner().ActiveSelf()) << "with no stack to take it back, its fade's end lets it go";
    engine.Tap({540, 430});
    EXPECT_EQ(lobby->taps, 0) << "its play button, faded out, takes no taps";
}

TEST_F(Stacking, KeepsTheTenNewestNamesAndFindsWhatIsThere) {
    EXPECT_EQ(Stack().LastOpenedGui(), "");
    // Before the first show there is no list at all, as opposed to an empty one.
    EXPECT_FALSE(Stack().OpenedGui());
    // Twelve shows go into a list that holds ten, so the first Shop and the first Lobby drop out.
    for (int i = 0; i < 6; ++i) {
        Stack().Show<Shop>(DisplayMode::Screen);
        Stack().Show<Lobby>(DisplayMode::Screen);
    }
    EXPECT_EQ(Stack().OpenedGui()->size(), 10U);
    EXPECT_EQ(Stack().LastOpenedGui(), "Lobby");
    // The newest name comes first: the last two shows were Shop and then Lobby, which puts Shop at
    // index 1. With the oldest first, Lobby would stand here.
    EXPECT_EQ(Stack().OpenedGui()->at(1), "Shop");

    changes.clear();
    bool initialised = false;
    const auto lobby = Stack().TryGet<Lobby>();
    // A Lobby is already stacked, so it is returned as it is: the initialiser does not run and
    // nothing is announced.
    EXPECT_EQ(Stack().TryGetOrCreate<Lobby>(DisplayMode::Screen, [&](Lobby&) { initialised = true; }), lobby);
    EXPECT_FALSE(initialised);
    EXPECT_THAT(changes, IsEmpty());
    // This lookup accepts a derived type, so asking for the base class finds the lobby.
    // CloseAllExcept, in contrast, compares exact types.
    EXPECT_EQ(Stack().TryGet(TypeOf<GuiController>()), lobby);

    std::vector<Handle<Rate>> found;
    // The wait lasts over any number of frames and calls back once, after a Rate has been shown.
    Stack().TryGet<Rate>([&](Rate& rate) { found.emplace_back(&rate); }, true);
    engine.Frames(3);
    EXPECT_THAT(found, IsEmpty());
    const auto rate = Stack().Show<Rate>(DisplayMode::Dialog);
    engine.Frame();
    EXPECT_THAT(found, ElementsAre(rate));
}

TEST_F(Stacking, AMissingTemplateChangesNothing) {
    // No template exists for GuiController itself. Show has to give an empty handle and must leave
    // the stack, the list of names and the listeners untouched.
    const auto shown = Stack().Show(TypeOf<GuiController>(), DisplayMode::Screen, {});
    EXPECT_FALSE(shown);
    EXPECT_THAT(Entries(), IsEmpty());
    EXPECT_FALSE(Stack().OpenedGui());
    EXPECT_THAT(changes, IsEmpty());

    const auto lobby = Stack().Show<Lobby>(DisplayMode::Screen);
    // These modes would close or hide the lobby, so a missing template must be noticed before the
    // entries below are touched. The half second would bring a close started too early to light.
    for (const DisplayMode mode : {DisplayMode::Screen, DisplayMode::DialogHideScreen}) {
        EXPECT_FALSE(Stack().Show(TypeOf<GuiController>(), mode, {}));
        engine.Seconds(0.5);
        EXPECT_THAT(Entries(), ElementsAre("Lobby")) << EnumName(mode);
        EXPECT_FALSE(lobby->IsHidden()) << EnumName(mode);
    }
}

TEST_F(Stacking, ClosingWhatIsNotStackedChangesNothing) {
    const auto lobby = Stack().Show<Lobby>(DisplayMode::Screen);
    Stack().Close(lobby, false);
    // The handle still leads to the pooled lobby, so this call receives a live controller that is
    // in no stack. It must not announce a second departure or pool the lobby twice.
    Stack().Close(lobby, false);
    EXPECT_THAT(changes, ElementsAre("+Lobby", "-Lobby"));
}

TEST_F(Stacking, FadesRunInRealTimeAndTheLaterStopsTheEarlier) {
    const auto fade = canvas->Find("Fade")->GetComponent<OpacityGroup>();
    int firstDone = 0, secondDone = 0;
    Contract()->IsFadeEffectBlocking.SetValue(true);
    Stack().Show<Lobby>(DisplayMode::Screen);
    Contract()->DoFadeIn.Execute({1, [&] { ++firstDone; }});
    // For the fade the layer moves behind the lobby in sibling order, so that it is drawn over it;
    // at rest it comes first.
    EXPECT_THAT(OnScreen(), ElementsAre("Lobby", "Fade"));
    EXPECT_TRUE(fade->BlocksInput());

    Time::SetScale(0);
    engine.Seconds(0.5);
    // Half of a one-second fade has passed in real time, so the alpha is near 0.5 although the
    // game's clock stands still.
    EXPECT_THAT(fade->Alpha(), AllOf(Gt(0.3F), Lt(0.9F)));
    Contract()->DoFadeOut.Execute({0.5, [&] { ++secondDone; }});
    engine.Seconds(1);
    EXPECT_EQ(fade->Alpha(), 0);
    // The fade-out cut the fade-in short, and a fade that is cut short never calls back. Code that
    // waits for its callback has to allow for that.
    EXPECT_THAT((std::array{firstDone, secondDone}), ElementsAre(0, 1));
    EXPECT_FALSE(fade->BlocksInput());

    Contract()->DoFadeOut.Execute({1, [&] { ++firstDone; }});
    Contract()->DoFadeIn.Execute({0.2F, [&] { ++secondDone; }});
    // 1.5 seconds outlast both fades, so a fade-out of one second that was still running would
    // have called back by now and pulled the alpha down.
    engine.Seconds(1.5);
    EXPECT_EQ(fade->Alpha(), 1) << "a fade-in stops a fade-out too";
    EXPECT_THAT((std::array{firstDone, secondDone}), ElementsAre(0, 2));

    DestroyImmediate(fade);
    // Without its group the fade ends in a logged error and does not call back, even with a
    // duration of 0.
    Contract()->DoFadeOut.Execute({0, [&] { ++firstDone; }});
    engine.Frame();
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("No fade canvas group attached")));
    EXPECT_EQ(firstDone, 0);
}

} // namespace

namespace {

TEST_F(Stacking, DrawsTheScreenUnderTheShadeAndTheDialog) {
    const auto near = [](Color32 expected) {
        return Truly([expected](Color32 seen) {
            // The channels become int before the subtraction, so a negative difference is kept for
            // std::abs. The margin of 2 takes up the rounding of the blend.
            return std::abs(seen.r - expected.r) <= 2 && std::abs(seen.g - expected.g) <= 2 &&
                   std::abs(seen.b - expected.b) <= 2;
        });
    };
    constexpr Color32 Lawn{0xDD, 0xF3, 0xDC, 255};
    // The shade's ink at an alpha of 0xB0 over the lobby's background.
    const auto shade = [](std::uint8_t under, std::uint8_t ink) {
        // For the lawn's red this gives 221 * 0.31 + 30 * 0.69, about 89.
        constexpr float Alpha = 0xB0 / 255.0F;
        return static_cast<std::uint8_t>(std::lround(under * (1 - Alpha) + ink * Alpha));
    };
    const Color32 shadedLawn{shade(0xDD, 0x1E), shade(0xF3, 0x24), shade(0xDC, 0x47), 255};

    Stack().Show<Lobby>(DisplayMode::Screen);
    Stack().Show<Settings>(DisplayMode::Dialog);
    // A second lets the opening end, so that the panel and the shade are captured at their full
    // size and strength.
    engine.Seconds(1);
    const Bitmap shaded = engine.Capture();
    // This point near the left edge lies outside the dialog's panel, so only the lobby and the
    // shade over it add to its colour.
    EXPECT_THAT(shaded.At(50, 1870), near(shadedLawn)) << "the lobby, under the shade";
    EXPECT_THAT(shaded.At(540, 960), near(Color32{255, 255, 255, 255})) << "the dialog's panel, over it";

    Stack().CloseAllDialogs();
    engine.Seconds(1);
    const Bitmap plain = engine.Capture();
    EXPECT_THAT(OnScreen(), ElementsAre("Fade", "Lobby"));
    EXPECT_THAT(plain.At(50, 1870), near(Lawn));
    // The centre was the white panel before, so the lawn's own colour here shows that both the
    // dialog and its shade have gone.
    EXPECT_THAT(plain.At(540, 960), near(Lawn));
    EXPECT_THAT(plain.At(540, 430), near(Color32{0x35, 0xD0, 0x7F, 255})) << "the play button";
}

} // namespace
