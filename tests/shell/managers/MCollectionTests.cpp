/*
 * Covers which page the collection offers, how the selected item follows the saved id, and whether
 * saved skins are read right in every start order of the managers. The first two groups run the
 * whole game through GameTest and change MData to see MCollection react. The last one spawns just
 * the managers in a bare Harness, once for each order. Pages are counted from 0 and skin ids run
 * on from one page to the next.
 */
#include "engine/content/Content.h"
#include "engine/ui/widgets/PagedScrollView.h"
#include "framework/modules/Modules.h"
#include "gui/core/stack/CGUI.h"
#include "playthrough/GameFixture.h"
#include "screens/CollectionScreen.h"
#include "shell/managers/MCollection.h"
#include "shell/managers/MData.h"

#include <algorithm>

using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;
using AppManagers::MCollection;
using AppManagers::MData;
using Gui::CollectionScreen;

namespace {

/// The shipped collection, but with a first page that costs more than the second.
class OpenIfAvailable : public GameTest {
protected:
    // The changed page has to be written before StartUp(), which brings up the managers that read
    // it. The price list is matched as exact text: if the shipped file no longer holds it, the
    // check fails and replace() throws std::out_of_range for npos.
    OpenIfAvailable() {
        std::string page = Engine::Content::ReadFile("configs/CollectionPage1.json");
        const std::string prices = R"("skinPrices": [120, 120, 200, 300, 450, 600, 800])";
        const std::size_t at = page.find(prices);
        EXPECT_NE(at, std::string::npos);
        page.replace(at, prices.size(), R"("skinPrices": [5000])");
        engine.WriteContent("configs/CollectionPage1.json", page);
        StartUp();
    }

    /// Asks with that much money, and gives the page that the collection shows then, if it shows.
    std::optional<int> OpenWith(int money) {
        Get<MData>()->Money.SetValue(money);
        Get<MCollection>()->OpenIfAvailable.Execute();
        // Gives the screen time to open before it is looked for.
        engine.Seconds(1);
        const Engine::Handle<CollectionScreen> screen = Shown<CollectionScreen>();
        if (!screen) {
            return std::nullopt;
        }
        return screen->Owner().GetComponentInChildren<Engine::PagedScrollView>()->CurrentPage();
    }
};

// The first page now asks 5000, so with 900 it is passed over and page index 1 opens, whose next
// skin costs 900. One coin less affords neither page.
TEST_F(OpenIfAvailable, OpensOnTheFirstPageThatThePlayerCanAffordAndOnlyThen) {
    EXPECT_EQ(OpenWith(899), std::nullopt);
    EXPECT_EQ(OpenWith(900), 1);
}

TEST_F(OpenIfAvailable, ACollectionWithNothingLeftToBuyOpensNothing) {
    // Unlocks every item directly, without paying. The 100000 given afterwards is far above the
    // 5000 of the first page, so only the lack of locked items can keep the screen closed.
    for (const MCollection::Page& page : Get<MCollection>()->Items()) {
        for (const auto& item : page) {
            Get<MCollection>()->Unlock(item->Id());
        }
    }
    EXPECT_EQ(OpenWith(100000), std::nullopt);
}

class Selection : public GameTest {
protected:
    Selection() { StartUp(); }
};

TEST_F(Selection, TheSelectedItemFollowsTheSavedIdAndIsNoneForAnIdThatNoItemHas) {
    const auto collection = Get<MCollection>();
    // The first page holds ids 0 to 8, so id 9 is the first item of page index 1. Changing the
    // saved id is enough: SelectedItem follows with no frame in between.
    Get<MData>()->SelectedSkinId.SetValue(9);
    ASSERT_TRUE(collection->SelectedItem.Value());
    EXPECT_EQ(collection->SelectedItem.Value(), collection->Items()[1][0]) << "ids run on across the pages";
    Get<MData>()->SelectedSkinId.SetValue(99);
    EXPECT_FALSE(collection->SelectedItem.Value());
}

TEST(MCollection, ShowsTheSavedSkinsWhateverOrderTheManagersAreEnabledIn) {
    // The first page owned but for its last skin, the second page owned whole.
    std::string saved = "[";
    // Builds 18 entries, nine for each page, with only id 8 locked. The quotes are written with
    // backslashes because the list is stored as text inside the JSON of the preferences.
    for (int id = 0; id < 18; ++id) {
        saved += fmt::format(R"({}{{\"IsUnlocked\": {}}})", id == 0 ? "" : ",", id == 8 ? "false" : "true");
    }
    saved += "]";
    const std::string preferences = fmt::format(R"({{"Money": 5000, "SkinItemsData": "{}"}})", saved);
    const std::map<std::string, std::string> managers = {
        {"MConfig", R"("MConfig": {"_devConfig": "configs/DevConfig.json", "_coreConfig": "configs/CoreConfig.json",
            "_levelsConfig": "configs/LevelsConfig.json", "_upgradesConfig": "configs/UpgradesConfig.json",
            "_collectionPages": ["configs/CollectionPage1.json", "configs/CollectionPage2.json"]})"},
        {"MData", R"("MData": {})"},
        {"MCollection", R"("MCollection": {})"},
    };
    // The names must start in sorted order: next_permutation stops reporting a find when it wraps
    // round to the sorted order, so an unsorted start would skip some of the six orders.
    std::vector<std::string> order = {"MCollection", "MConfig", "MData"};
    do {
        const std::string name = fmt::format("{}", fmt::join(order, ", "));
        Harness engine({.registerTypes = Game::RegisterTypes, .preferences = preferences});
        const Engine::Disposable gui =
            Tarnwick::Common::Modules::All().Register(std::make_shared<Vantoru::Gui::CGUI>());
        for (const std::string& manager : order) {
            engine.Spawn(fmt::format(R"({{"components": {{{}}}}})", managers.at(manager)));
        }
        // No frame is run after the last spawn, so all three managers must have found one another
        // by then, even when MCollection came first.
        const auto collection = Tarnwick::Common::ManagersCore::Managers::Resolve<MCollection>();
        const auto data = Tarnwick::Common::ManagersCore::Managers::Resolve<MData>();
        ASSERT_TRUE(collection && data) << name;

        std::vector<int> locked;
        for (const auto& item : collection->GetLockedItems()) {
            locked.push_back(item->Id());
        }
        EXPECT_THAT(locked, ElementsAre(8)) << name;

        std::vector<int> bought;
        // The subscription is held in a local so that it lasts through both purchases.
        const Engine::Disposable watch =
            collection->OnItemBought.Subscribe([&](const auto& item) { bought.push_back(item->Id()); });
        collection->BuyRandomSkinItem.Execute(1);
        EXPECT_EQ(data->Money.Value(), 5000) << name << ": nothing is left to buy on the second page";
        // Skin 8 is the only locked one on the page, which makes the random pick certain. Eight
        // skins are owned already, and the charge is 800, the last price in the page's list.
        collection->BuyRandomSkinItem.Execute(0);
        EXPECT_EQ(data->Money.Value(), 5000 - 800) << name << ": the price of a ninth skin";
        EXPECT_THAT(bought, ElementsAre(8)) << name;
        EXPECT_THAT(engine.TakeErrors(), IsEmpty()) << name;
    } while (std::ranges::next_permutation(order).found);
}

} // namespace
