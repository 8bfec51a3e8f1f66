/*
 * Drives the skin collection through the whole game: its two pages of nine skins, the prices, the
 * random purchase with its roulette and the choice of a skin. The tests set money and unlocked
 * skins through MData and MCollection, open the screen from the lobby, tap and swipe, and then
 * compare what the cells show with what the player's data holds. The cell and button helpers work
 * on the screen now shown, so it has to be open first. Changes to content files take effect
 * through a start of the game, which is why they come before StartUp or are followed by Restart.
 */
#include "engine/async/Coroutine.h"
#include "engine/content/Content.h"
#include "engine/platform/Input.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/PagedScrollView.h"
#include "playthrough/GameFixture.h"
#include "screens/CollectionScreen.h"
#include "screens/TextInk.h"
#include "screens/UICollectionItem.h"
#include "shell/managers/MCollection.h"
#include "shell/managers/MData.h"
#include "support/Pixels.h"

#include <nlohmann/json.hpp>

#include <set>

using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;
using AppManagers::CollectionItem;
using AppManagers::MCollection;
using AppManagers::MData;
using Gui::CollectionScreen;
using Gui::UICollectionItem;

namespace {

// The constructor starts the game, so a test body begins with it running and the collection still
// closed. A derived fixture can hand in a save, which has to happen here, before the start.
class Collection : public GameTest {
protected:
    explicit Collection(HarnessSettings settings = {}) : GameTest(std::move(settings)) { StartUp(); }

    // The assertion leaves only this helper when it fails, and the test that called it goes on.
    void Open() {
        engine.Tap("LobbyScreen/Skins");
        ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<CollectionScreen>()); }, 5));
    }

    /// The cells of the shown screen, page by page.
    static std::vector<Engine::Handle<UICollectionItem>> Cells() {
        return Shown<CollectionScreen>()->Owner().GetComponentsInChildren<UICollectionItem>();
    }

    // An id that no cell has gives an empty handle. The callers use the result unchecked, so they
    // must ask for a skin that the screen shows.
    static Engine::Handle<UICollectionItem> Cell(int id) {
        for (const auto cell : Cells()) {
            if (cell->Id() == id) {
                return cell;
            }
        }
        return {};
    }

    void TapCell(int id) {
        engine.Tap(Cell(id)->GetComponent<Engine::RectTransform>()->WorldBounds().Center());
        // One more frame runs before the caller looks at what the tap changed.
        engine.Frame();
    }

    static Engine::Handle<Engine::Button> Button(std::string_view name) {
        return Shown<CollectionScreen>()->Owner().Find(fmt::format("Content/{}", name))->GetComponent<Engine::Button>();
    }

    /// The line under the buy button, wherever it stands.
    static Engine::Handle<Engine::Text> Hint() {
        // Inactive texts are searched as well, because the hint is hidden once a page has nothing
        // left to buy and the tests want to see just that.
        for (const auto text :
             Shown<CollectionScreen>()->Owner().GetComponentsInChildren<Engine::Text>(Engine::Include::Inactive)) {
            if (text->GetText() == "UNLOCK RANDOM") {
                return text;
            }
        }
        return {};
    }

    static std::string Price() {
        return Shown<CollectionScreen>()->Owner().Find("Content/Buy/Price")->GetComponent<Engine::Text>()->GetText();
    }

    // Returns each marked cell instead of the first, so a second mark left behind makes the
    // comparison fail.
    static std::vector<int> Selected() {
        std::vector<int> ids;
        for (const auto cell : Cells()) {
            if (cell->selectedView->ActiveSelf()) {
                ids.push_back(cell->Id());
            }
        }
        return ids;
    }

    // A cell counts as lit as soon as its search border is not fully transparent, so the last
    // trace of a flash still shows up here.
    static int Highlighted() {
        return static_cast<int>(
            std::ranges::count_if(Cells(), [](const auto cell) { return cell->searchBorder->GetColor().a > 0; }));
    }

    // The index in the saved list is the skin's id, so the ids come out in rising order.
    static std::vector<int> UnlockedIds() {
        std::vector<int> ids;
        const auto& data = Get<MData>()->SkinItemsData;
        for (int id = 0; id < data.Count(); ++id) {
            if (data[id].IsUnlocked) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    /// Starts again with the second page's skins weighing these.
    void Reweigh(const std::vector<int>& weights) {
        // Weights are matched to skins by position, and skins past the end of the list keep
        // theirs. Pass no more than the page has skins: indexing past the end of a JSON array
        // makes it grow.
        nlohmann::json page = nlohmann::json::parse(Engine::Content::ReadFile("configs/CollectionPage2.json"));
        for (std::size_t skin = 0; skin < weights.size(); ++skin) {
            page["skinItemConfigs"][skin]["weight"] = weights[skin];
        }
        engine.WriteContent("configs/CollectionPage2.json", page.dump());
        Restart();
    }

    // A negative `dx` moves the finger left and brings the next page, a positive one goes back.
    // The drag leaves the finger down, hence the release, and the half second lets the page come
    // to rest.
    void Swipe(float dx) {
        const Engine::Vec2 centre = Harness::CenterOf("CollectionScreen/Content/Viewport");
        engine.Drag(centre, centre + Engine::Vec2{dx, 0});
        engine.Release();
        engine.Seconds(0.5);
    }
};

TEST_F(Collection, ShowsTwoPagesOfNineWithOnlyTheFirstSkinUnlockedAndSelected) {
    Open();
    EXPECT_THAT(Cells(), SizeIs(18));
    const Engine::Handle<Engine::SceneObject> dots = Shown<CollectionScreen>()->Owner().Find("Content/Pagination");
    EXPECT_TRUE(dots->ActiveSelf());
    EXPECT_THAT(dots->GetTransform().Children(), SizeIs(2)) << "a dot a page";
    // Ids run on across the pages, so the first skin of the second page follows 0 to 8.
    EXPECT_EQ(Get<MCollection>()->Items()[1][0]->Id(), 9);
    EXPECT_THAT(Selected(), ElementsAre(0));
    EXPECT_FALSE(Cell(0)->lockedView->ActiveSelf());
    EXPECT_TRUE(Cell(1)->lockedView->ActiveSelf());
    // The lock covers the whole plate and picture, which are not drawn under it.
    EXPECT_TRUE(Cell(0)->preview->Enabled());
    EXPECT_FALSE(Cell(1)->preview->Enabled());
    // The plate is hidden through its alpha and the picture by being disabled, so each needs its
    // own check.
    EXPECT_EQ(Cell(0)->GetComponent<Engine::Image>()->Alpha(), 1);
    EXPECT_EQ(Cell(1)->GetComponent<Engine::Image>()->Alpha(), 0);
    EXPECT_EQ(Price(), "120");
    EXPECT_FALSE(Button("Buy")->Interactable());

    // A locked cell is a plate of ink, sampled beside its mark.
    const Engine::Rect locked = Cell(1)->GetComponent<Engine::RectTransform>()->WorldBounds();
    EXPECT_THAT(engine.Capture().At(static_cast<int>(locked.x + locked.width / 5), static_cast<int>(locked.Center().y)),
                IsRgb(0x1E, 0x24, 0x47));
    // The coin and the price stand together in the middle of the button.
    const Engine::Handle<Engine::SceneObject> buy = Shown<CollectionScreen>()->Owner().Find("Content/Buy");
    const Engine::Rect coin = buy->Find("Coin")->GetComponent<Engine::RectTransform>()->WorldBounds();
    const Engine::Rect price = InkBounds(engine, *buy->Find("Price")->GetComponent<Engine::Text>());
    // The pair is centred as one block from the coin's left edge to the price's right edge. A coin
    // that starts at 100 and a price that ends at 180 have their middle at 140, which may lie up
    // to 4 from the button's.
    EXPECT_NEAR((coin.Min().x + price.Max().x) / 2,
                buy->GetComponent<Engine::RectTransform>()->WorldBounds().Center().x, 4);
    // A gap below 0 would mean that the price overlaps the coin.
    EXPECT_THAT(price.Min().x - coin.Max().x, AllOf(Ge(0), Le(40)));
}

TEST_F(Collection, PricesFollowThePageListAndStayAtItsLastEntry) {
    const auto collection = Get<MCollection>();
    // Entry n - 1 is the price with n skins unlocked. The page starts with one, so the first
    // purchase costs 120 and the sixth 800, and the seventh and eighth stay at 800.
    const std::vector<int> expected{120, 200, 300, 450, 600, 800, 800, 800};
    for (int unlocked = 1; unlocked <= static_cast<int>(expected.size()); ++unlocked) {
        EXPECT_EQ(collection->GetPrice(0), expected[static_cast<std::size_t>(unlocked - 1)]) << unlocked << " unlocked";
        // Refilled before each purchase, so that the price is the only thing that changes from
        // step to step.
        Get<MData>()->Money.SetValue(10000);
        collection->OnBuyRandomSkinItem(0);
    }
    // What is still locked are the nine skins of the other page, as the eight purchases emptied
    // this one.
    EXPECT_TRUE(collection->GetLockedItems().size() == 9);
    const int money = Get<MData>()->Money.Value();
    collection->OnBuyRandomSkinItem(0);
    EXPECT_EQ(Get<MData>()->Money.Value(), money) << "a page with nothing locked takes no money";
}

TEST_F(Collection, AnUnlockedSkinIsSavedAndStaysUnlockedAfterARestart) {
    Get<MCollection>()->Unlock(5);
    EXPECT_TRUE(Get<MCollection>()->GetItem(5)->IsUnlocked());
    // The check before this reads the running game, the ones after it what was saved.
    Restart();
    EXPECT_TRUE(Get<MCollection>()->GetItem(5)->IsUnlocked());
    EXPECT_THAT(UnlockedIds(), ElementsAre(0, 5));
}

TEST_F(Collection, APurchaseWithoutEnoughMoneyOrWithoutAChoosableSkinTakesNothing) {
    // A second page whose skins all weigh nothing.
    Reweigh(std::vector(9, 0));
    // Fetched after Reweigh, because that starts the game again.
    const auto collection = Get<MCollection>();
    std::vector<std::shared_ptr<CollectionItem>> bought;
    const Engine::Disposable listening =
        collection->OnItemBought.Subscribe([&](const auto& item) { bought.push_back(item); });

    // One short of the first price, 120.
    Get<MData>()->Money.SetValue(119);
    collection->OnBuyRandomSkinItem(0);
    EXPECT_EQ(Get<MData>()->Money.Value(), 119);

    // More than enough for the second page, whose first price is 900, so only the weights can
    // stand in the way.
    Get<MData>()->Money.SetValue(5000);
    collection->OnBuyRandomSkinItem(1);
    EXPECT_EQ(Get<MData>()->Money.Value(), 5000);
    EXPECT_THAT(bought, IsEmpty());
    EXPECT_THAT(UnlockedIds(), ElementsAre(0));
    // Just one error is expected: being short of money is an ordinary refusal and reports nothing.
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("No skin of page 1 can be bought")));
}

// The weights add up to 10, so the last skin should come first in 8 of 10 tries, and those that
// weigh 0 should not come at all. With 400 tries the share has a standard deviation of 0.02, and
// the margin of 0.07 accepts 292 to 348 hits.
TEST_F(Collection, HeavierSkinsComeFirstMoreOften) {
    Reweigh({0, 0, 0, 0, 0, 0, 1, 1, 8});
    const auto collection = Get<MCollection>();
    // Asks for the items anew on each call, since InitSkins builds the collection again. For the
    // same reason the heavy skin is remembered by its id and not by its object.
    const auto page = [&] { return collection->Items()[1].Items(); };
    const int heavy = page().back()->Id();
    int heavyFirst = 0;
    constexpr int Tries = 400;
    for (int i = 0; i < Tries; ++i) {
        // Every skin of the page locked again, in the player's data and so in the collection built from it.
        for (const auto& skin : page()) {
            Get<MData>()->SkinItemsData.Set(skin->Id(), {.IsUnlocked = false});
        }
        collection->InitSkins();
        Get<MData>()->Money.SetValue(5000);
        std::shared_ptr<CollectionItem> first;
        const auto once = collection->OnItemBought.Subscribe([&](const auto& item) { first = item; });
        collection->OnBuyRandomSkinItem(1);
        // The callback writes to `first`, which ends with this pass of the loop, so it must not be
        // called in the next one.
        once.Dispose();
        heavyFirst += first->Id() == heavy ? 1 : 0;
    }
    EXPECT_NEAR(heavyFirst / double(Tries), 0.8, 0.07);
}

TEST_F(Collection, BuyingRunsTheRouletteThenUnlocksSelectsAndRaisesThePrice) {
    // Pays the 120 and leaves 10, which is less than the next price of 200. The buy button
    // therefore has to stay off after the roulette too.
    Get<MData>()->Money.SetValue(130);
    Open();
    engine.Tap("CollectionScreen/Content/Buy");
    ASSERT_TRUE(Shown<CollectionScreen>()->InRoulette());
    // The price is taken at the tap, while the roulette is still running.
    EXPECT_EQ(Get<MData>()->Money.Value(), 10);
    EXPECT_FALSE(Button("Close")->Interactable());
    EXPECT_FALSE(Button("Buy")->Interactable());
    // One flash per locked cell of the page and ten more. A cell lights up anew at each flash only because no cell
    // flashes twice in a row, so that a repeat would show as a flash too few.
    std::vector<int> flashes;
    std::set<int> litBefore;
    while (Shown<CollectionScreen>()->InRoulette()) {
        std::set<int> lit;
        for (const auto cell : Cells()) {
            if (cell->searchBorder->GetColor().a > 0) {
                EXPECT_LT(cell->Id(), 9) << "only cells of the page flash";
                EXPECT_NE(cell->Id(), 0) << "only locked cells flash";
                lit.insert(cell->Id());
            }
        }
        // Adds only the cells that were dark a frame ago. If cell 3 is lit for two frames and cell
        // 5 joins it in the third, the list gains 3, then nothing, then 5. The algorithm needs
        // sorted input, which the sets provide.
        std::ranges::set_difference(lit, litBefore, std::back_inserter(flashes));
        litBefore = std::move(lit);
        engine.Frame();
    }
    // Nine skins less the unlocked first one, and the ten extra flashes: 18.
    EXPECT_EQ(flashes.size(), 8U + 10U);
    const std::vector<int> owned = UnlockedIds();
    ASSERT_THAT(owned, SizeIs(2));
    // The ids are in rising order and skin 0 is the first of them, so the second is the one just
    // bought.
    EXPECT_THAT(Selected(), ElementsAre(owned[1]));
    EXPECT_EQ(Get<MData>()->SelectedSkinId.Value(), owned[1]);
    EXPECT_FALSE(Cell(owned[1])->lockedView->ActiveSelf());
    EXPECT_TRUE(Cell(owned[1])->preview->Enabled());
    EXPECT_EQ(Cell(owned[1])->GetComponent<Engine::Image>()->Alpha(), 1);
    EXPECT_EQ(Price(), "200");
    EXPECT_TRUE(Button("Close")->Interactable());
    EXPECT_FALSE(Button("Buy")->Interactable());
    EXPECT_EQ(Highlighted(), 0);
}

TEST_F(Collection, BuyingTheLastLockedSkinOfAPageSkipsTheRouletteAndHidesTheButton) {
    for (int id = 0; id < 8; ++id) {
        Get<MCollection>()->Unlock(id);
    }
    // Exactly the price with eight skins unlocked.
    Get<MData>()->Money.SetValue(800);
    Open();
    engine.Tap("CollectionScreen/Content/Buy");
    // With a single skin left there is nothing to draw lots about, and the purchase is settled by
    // the tap.
    EXPECT_FALSE(Shown<CollectionScreen>()->InRoulette());
    EXPECT_EQ(Get<MData>()->SelectedSkinId.Value(), 8);
    EXPECT_FALSE(Button("Buy")->Owner().ActiveSelf());
    // Checked through the hierarchy, as the hint may be hidden by a parent and not by its own
    // switch.
    EXPECT_FALSE(Hint()->Owner().ActiveInHierarchy());

    // The next page has locked skins.
    Swipe(-600);
    EXPECT_TRUE(Button("Buy")->Owner().ActiveSelf());
    EXPECT_TRUE(Hint()->Owner().ActiveInHierarchy());
}

TEST_F(Collection, TheMaskOverThePagesCutsNoCellsFrameOrHighlight) {
    Open();
    const Engine::Rect mask = Shown<CollectionScreen>()
                                  ->Owner()
                                  .Find("Content/Viewport")
                                  ->GetComponent<Engine::RectTransform>()
                                  ->WorldBounds();
    for (const auto cell : Cells()) {
        // Cells of the second page lie beyond the mask until it is turned to, so only the first
        // nine are measured.
        if (cell->Id() >= 9) {
            continue;
        }
        SCOPED_TRACE(cell->Id());
        // The mark of the selected skin and the roulette's highlight are both measured, on all
        // four sides. The test needs neither to be visible, only laid out.
        for (const auto rect : {cell->selectedView->GetComponent<Engine::RectTransform>(),
                                cell->searchBorder->GetComponent<Engine::RectTransform>()}) {
            const Engine::Rect bounds = rect->WorldBounds();
            EXPECT_GE(bounds.y, mask.y);
            EXPECT_LE(bounds.Max().y, mask.Max().y);
            EXPECT_GE(bounds.x, mask.x);
            EXPECT_LE(bounds.Max().x, mask.Max().x);
        }
    }
}

TEST_F(Collection, ClosingDuringTheRouletteStillUnlocksAndSelectsAndLeavesNothingBehind) {
    for (const bool byBackKey : {true, false}) {
        // Read anew in each pass, because the purchase in the first pass raises the price for the
        // second.
        Get<MData>()->Money.SetValue(Get<MCollection>()->GetPrice(0));
        Open();
        engine.Tap("CollectionScreen/Content/Buy");
        engine.Seconds(0.3);
        ASSERT_TRUE(Shown<CollectionScreen>()->InRoulette());
        // Counted while the roulette runs and expected unchanged after closing: the skin is
        // already unlocked at the purchase, and the roulette only shows it.
        const std::size_t before = UnlockedIds().size();
        if (byBackKey) {
            engine.PressKey(Engine::Key::Escape);
        } else {
            // The close button is off during the roulette, so the second way out calls the method
            // directly.
            Shown<CollectionScreen>()->Close();
        }
        engine.Seconds(1);
        EXPECT_FALSE(Shown<CollectionScreen>());
        const std::vector<int> owned = UnlockedIds();
        EXPECT_EQ(owned.size(), before);
        EXPECT_EQ(Get<MData>()->SelectedSkinId.Value(), owned.back());

        // Opened again to see that the interrupted roulette left no lit cell and no disabled close
        // button.
        Open();
        EXPECT_TRUE(Button("Close")->Interactable());
        EXPECT_EQ(Highlighted(), 0);
        EXPECT_THAT(Selected(), ElementsAre(owned.back()));
        EXPECT_FALSE(Cell(owned.back())->lockedView->ActiveSelf());
        engine.Tap("CollectionScreen/Content/Close");
        engine.Seconds(1);
    }
}

TEST_F(Collection, TurningThePageDuringTheRouletteKeepsTheBuyButtonOff) {
    // After the 120 are paid, 4880 remain, enough for either page. While the button is off, the
    // roulette must be the reason and not the money.
    Get<MData>()->Money.SetValue(5000);
    Open();
    engine.Tap("CollectionScreen/Content/Buy");
    EXPECT_FALSE(Button("Buy")->Interactable()) << "however much money is left, a second tap buys nothing";
    Swipe(-600);
    // Without a roulette still running after the swipe, the button checks that follow would prove
    // nothing.
    ASSERT_TRUE(Shown<CollectionScreen>()->InRoulette());
    EXPECT_EQ(Price(), "900");
    EXPECT_FALSE(Button("Buy")->Interactable());
    ASSERT_TRUE(engine.RunUntil([] { return !Shown<CollectionScreen>()->InRoulette(); }, 10));
    // The second page is showing now, and its 900 can be paid from the 4880 left.
    EXPECT_TRUE(Button("Buy")->Interactable());
}

TEST_F(Collection, SwipingTurnsPagesAndTheirPrices) {
    Get<MData>()->Money.SetValue(1000);
    Open();
    const auto scroll =
        Shown<CollectionScreen>()->Owner().Find("Content/Viewport")->GetComponent<Engine::PagedScrollView>();
    Swipe(-600);
    EXPECT_EQ(scroll->CurrentPage(), 1);
    EXPECT_EQ(Price(), "900");
    EXPECT_TRUE(Button("Buy")->Interactable());
    // One short of this page's price but plenty for the first page's 120, so the button must go
    // off here and come on again after swiping back.
    Get<MData>()->Money.SetValue(899);
    engine.Frame();
    EXPECT_FALSE(Button("Buy")->Interactable());
    Swipe(600);
    EXPECT_EQ(scroll->CurrentPage(), 0);
    EXPECT_EQ(Price(), "120");
    EXPECT_TRUE(Button("Buy")->Interactable());
}

TEST_F(Collection, OpeningAPageTurnsToItATenthOfASecondLaterWithItsPrice) {
    Open();
    const auto scroll =
        Shown<CollectionScreen>()->Owner().Find("Content/Viewport")->GetComponent<Engine::PagedScrollView>();
    // The task is not awaited. The test moves the clock itself and so can look at the screen both
    // before and after the page turns.
    [[maybe_unused]] const Engine::Task<> opening = Shown<CollectionScreen>()->OpenPage(1);
    engine.Seconds(0.08);
    EXPECT_EQ(scroll->CurrentPage(), 0);
    EXPECT_EQ(Price(), "120");
    // The two waits add up to 0.13 seconds and so enclose the turn at 0.1: not yet at 0.08, done
    // by now.
    engine.Seconds(0.05);
    EXPECT_EQ(scroll->CurrentPage(), 1);
    EXPECT_EQ(Price(), "900");
}

TEST_F(Collection, OnlyUnlockedCellsTakeTapsAndOnlyTheSelectedOneIsMarked) {
    Get<MCollection>()->Unlock(4);
    Open();
    // Skin 3 is still locked, so the tap must leave skin 0 selected.
    TapCell(3);
    EXPECT_EQ(Get<MData>()->SelectedSkinId.Value(), 0);
    TapCell(4);
    EXPECT_EQ(Get<MData>()->SelectedSkinId.Value(), 4);
    EXPECT_THAT(Selected(), ElementsAre(4));
    TapCell(0);
    EXPECT_THAT(Selected(), ElementsAre(0));
}

TEST_F(Collection, TwoQuickTapsOnTheLobbyButtonOpenOneScreenAndAPurchaseRunsOneRoulette) {
    Get<MData>()->Money.SetValue(130);
    engine.Tap("LobbyScreen/Skins");
    // Comes before the screen has had time to settle, when a second one could still be opened over
    // the first.
    engine.Tap("LobbyScreen/Skins");
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<CollectionScreen>()); }, 5));
    // Looks through the whole scene, because Shown hands back a single screen and would not reveal
    // a second.
    const auto shown = [] { return Engine::Scene::Current().FindComponents<CollectionScreen>(); };
    ASSERT_THAT(shown(), SizeIs(1));
    int unlocks = 0;
    // Subscribed before the tap, so an unlock that happens at once is counted as well.
    const Engine::Disposable counting = Get<MCollection>()->OnItemUnlocked.Subscribe([&] { ++unlocks; });
    engine.Tap("CollectionScreen/Content/Buy");
    ASSERT_TRUE(engine.RunUntil([&] { return !Shown<CollectionScreen>()->InRoulette(); }, 10));
    EXPECT_EQ(unlocks, 1);
    engine.Tap("CollectionScreen/Content/Close");
    engine.Seconds(1);
    EXPECT_THAT(shown(), IsEmpty());
    Open();
    EXPECT_THAT(shown(), SizeIs(1)) << "the lobby button opens the collection again once it has closed";
}

/// A collection screen that cannot build its pages: its template names no page.
class UnbuiltCollection : public GameTest {
protected:
    // Builds on GameTest and not on Collection, whose constructor would start the game before the
    // template is changed.
    UnbuiltCollection() {
        std::string screen = Engine::Content::ReadFile("gui/CollectionScreen.json");
        const std::size_t at = screen.find(R"("pagePrefab")");
        EXPECT_NE(at, std::string::npos);
        // Removes the key, its value and the comma after it, so what follows joins up and the JSON
        // stays valid. This relies on a value without commas and on another member coming next. If
        // the key is missing, `at` is npos and erase throws.
        screen.erase(at, screen.find(',', at) + 1 - at);
        engine.WriteContent("gui/CollectionScreen.json", screen);
        StartUp();
    }

    void ShowAndClose() {
        engine.Tap("LobbyScreen/Skins");
        engine.Seconds(1);
        ASSERT_TRUE(Shown<CollectionScreen>());
        engine.PressKey(Engine::Key::Escape);
        engine.Seconds(1);
        ASSERT_FALSE(Shown<CollectionScreen>());
    }
};

TEST_F(UnbuiltCollection, AShowingThatFindsNoPagesLeavesNothingWaitingOnceItHasClosed) {
    ShowAndClose();
    // Measured after one full showing, so what the first one sets up for good is not taken for a
    // leak. Three more showings must then add nothing.
    const std::size_t waiting = Engine::Detail::Coroutine::LiveCount();
    for (int showing = 0; showing < 3; ++showing) {
        ShowAndClose();
    }
    EXPECT_EQ(Engine::Detail::Coroutine::LiveCount(), waiting);
}

// The parameter is a whole save that holds nothing but a selected skin.
class SavedSelection : public Collection, public WithParamInterface<const char*> {
protected:
    SavedSelection() : Collection({.preferences = GetParam()}) {}
};

TEST_P(SavedSelection, AnUnknownOrLockedSavedSkinGivesWayToTheFirst) {
    // Covers two situations: no skin found for the saved id, or one found that is locked. The left
    // side is tested first, so an empty item is not asked whether it is unlocked.
    EXPECT_FALSE(Get<MCollection>()->SelectedItem.Value() && Get<MCollection>()->SelectedItem.Value()->IsUnlocked());
    Open();
    EXPECT_EQ(Get<MData>()->SelectedSkinId.Value(), 0);
    EXPECT_THAT(Selected(), ElementsAre(0));
}

// With ids from 0 to 17, 99 lies past the end and -1 before the start, while 5 exists but is
// locked in a new collection.
INSTANTIATE_TEST_SUITE_P(Collection, SavedSelection,
                         Values(R"({"SelectedSkinId": 99})", R"({"SelectedSkinId": -1})", R"({"SelectedSkinId": 5})"));

} // namespace
