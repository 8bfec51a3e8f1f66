#include "engine/content/Content.h"
#include "engine/ui/widgets/PagedScrollView.h"
#include "playthrough/GameFixture.h"
#include "screens/CollectionScreen.h"
#include "shell/managers/MCollection.h"
#include "shell/managers/MData.h"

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
        engine.Seconds(1);
        const Engine::Handle<CollectionScreen> screen = Shown<CollectionScreen>();
        if (!screen) {
            return std::nullopt;
        }
        return screen->Owner().GetComponentInChildren<Engine::PagedScrollView>()->CurrentPage();
    }
};

TEST_F(OpenIfAvailable, OpensOnTheFirstPageThatThePlayerCanAffordAndOnlyThen) {
    EXPECT_EQ(OpenWith(899), std::nullopt);
    EXPECT_EQ(OpenWith(900), 1);
}

TEST_F(OpenIfAvailable, ACollectionWithNothingLeftToBuyOpensNothing) {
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
    Get<MData>()->SelectedSkinId.SetValue(9);
    ASSERT_TRUE(collection->SelectedItem.Value());
    EXPECT_EQ(collection->SelectedItem.Value(), collection->Items()[1][0]) << "ids run on across the pages";
    Get<MData>()->SelectedSkinId.SetValue(99);
    EXPECT_FALSE(collection->SelectedItem.Value());
}

} // namespace
