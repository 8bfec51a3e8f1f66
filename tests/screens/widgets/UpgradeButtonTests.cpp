/*
 * Places an UpgradeButton in the lobby, binds it to one upgrade through Init and checks that its
 * texts and purchases follow Money and UpgradeLevels in MData. Showing folds the label, the price
 * and the button's state into one string, so one comparison covers the whole widget. The steps of
 * the test build on each other, each starting from the level that the last one left.
 */
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "playthrough/GameFixture.h"
#include "screens/LobbyScreen.h"
#include "screens/widgets/UpgradeButton.h"
#include "shell/managers/MData.h"

using namespace Testing;
using namespace Vantoru::Pellworth;
using AppManagers::MData;

namespace {

class Upgrade : public GameTest {
protected:
    Upgrade() {
        StartUp();
        const auto lobby = Shown<Gui::LobbyScreen>();
        // The component finds its parts by child path, with the component type after a colon where
        // it needs one, so the names must match the children below.
        _widget = engine.Spawn(R"({"name": "Upgrade",
            "components": {"RectTransform": {"size": [400, 300]},
                           "UpgradeButton": {"buyButton": "Buy:Button", "maxButton": "Max", "price": "Buy/Price:Text",
                                             "levelLabel": "Level:Text"}},
            "children": [
              {"name": "Buy", "components": {"RectTransform": {"size": [400, 120]}, "Image": {}, "Button": {}},
               "children": [{"name": "Price", "components": {"RectTransform": {"anchor": "Stretch"}, "Text": {}}}]},
              {"name": "Max", "active": false, "components": {"RectTransform": {"size": [400, 120]}}},
              {"name": "Level", "components": {"RectTransform": {"position": [0, 100], "size": [400, 60]},
                                                "Text": {}}}]})",
                               Engine::Handle<Engine::Transform>(lobby->GetTransform()));
    }

    /// The level and price shown, whether the buy button takes taps, or "max".
    std::string Showing() const {
        const auto buy = _widget->Find("Buy");
        const std::string level = _widget->Find("Level")->GetComponent<Engine::Text>()->GetText();
        if (!buy->ActiveSelf()) {
            // The word "nothing" marks both buttons being hidden, a state that no expected text
            // contains.
            return level + (_widget->Find("Max")->ActiveSelf() ? ", max" : ", nothing");
        }
        return fmt::format("{}, {}{}", level, buy->Find("Price")->GetComponent<Engine::Text>()->GetText(),
                           buy->GetComponent<Engine::Button>()->Interactable() ? "" : ", off");
    }

    Engine::Handle<Engine::SceneObject> _widget;
};

TEST_F(Upgrade, BuysEachLevelAtItsPriceWhileTheMoneyLastsUpToTheTop) {
    // The second upgrade costs 150, 300, 500 and 800.
    const auto data = Get<MData>();
    // Levels are stored from zero, so 2 shows as LEVEL 3 and takes the third price, 500.
    data->UpgradeLevels.Set(1, 2);
    data->Money.SetValue(320);
    int upgrades = 0;
    Engine::CompositeDisposable listening;
    data->OnUpgrade.Subscribe([&] { ++upgrades; }).AddTo(listening);
    [[maybe_unused]] const auto binding = _widget->GetComponent<Gui::UpgradeButton>()->Init(1);
    engine.Frame();
    EXPECT_EQ(Showing(), "LEVEL 3, 500, off");
    data->Money.SetValue(520);
    // No frame runs after the change of money, so the widget has to update within SetValue.
    EXPECT_EQ(Showing(), "LEVEL 3, 500");

    engine.Tap("Upgrade/Buy");
    EXPECT_EQ(data->Money.Value(), 20);
    EXPECT_EQ(data->UpgradeLevels[1], 3);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(Showing(), "LEVEL 4, 800, off");
    engine.Tap("Upgrade/Buy");
    // With 20 left against a price of 800, the tap must take nothing.
    EXPECT_EQ(data->Money.Value(), 20);

    // Exactly the price is enough and leaves 0. It buys the last of the four prices, so the widget
    // shows max.
    data->Money.SetValue(800);
    engine.Tap("Upgrade/Buy");
    EXPECT_EQ(data->Money.Value(), 0);
    EXPECT_EQ(upgrades, 2);
    EXPECT_EQ(Showing(), "LEVEL 5, max");
}

} // namespace
