/*
 * Sells the levels of one upgrade. `Init` waits for the data and the config, picks the price list
 * and subscribes to clicks and money. A click takes the price, then `OnBuy` raises the saved
 * level, signals the upgrade and redraws through `UpdateView`, which swaps the buy and max
 * buttons. `Init` must have bound an upgrade before the other public methods are called, since
 * they work from `_data` and `_prices`.
 */
#include "screens/widgets/UpgradeButton.h"

#include "engine/content/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/managers/Managers.h"
#include "screens/widgets/LevelLabel.h"
#include "shell/configs/UpgradesConfig.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MData.h"

namespace Vantoru::Pellworth::Gui {

using namespace AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(UpgradeButton, Behaviour, "Vantoru.Pellworth.Gui.UpgradeButton") {
    type.Field("buyButton", &UpgradeButton::buyButton);
    type.Field("maxButton", &UpgradeButton::maxButton);
    type.Field("price", &UpgradeButton::price);
    type.Field("levelLabel", &UpgradeButton::levelLabel);
}

Task<> UpgradeButton::Init(int id) {
    _currentDisposable.Clear();
    const int binding = ++_bindings;
    _data = co_await ResolveAsync<MData>();
    _config = co_await ResolveAsync<MConfig>();
    if (binding != _bindings || !_data || !_config) {
        co_return;
    }
    const std::vector<Configs::UpgradeItem>& upgrades = _config->Upgrades()->Upgrades();
    // With 3 configured upgrades but 2 saved levels, id 2 stops here.
    if (id < 0 || id >= static_cast<int>(upgrades.size()) || id >= _data->UpgradeLevels.Count()) {
        co_return;
    }
    _id = id;
    _prices = upgrades[static_cast<std::size_t>(id)].upgradePrices;
    if (buyButton) {
        buyButton->Clicked()
            .Subscribe([this] {
                // The level is read at the click and doubles as the index of the next price: with
                // prices 10 and 20, level 0 pays 10, level 1 pays 20, and level 2 is the top.
                const int level = CurrentLevel();
                if (level < static_cast<int>(_prices.size())) {
                    // Paid before `OnBuy`, while `level` still matches the saved one. The money
                    // change may refresh the button by the old price; `UpdateView` then sets it by
                    // the new one.
                    _data->AddMoney(-_prices[static_cast<std::size_t>(level)]);
                    OnBuy();
                }
            })
            .AddTo(_currentDisposable);
    }
    UpdateView();
    _data->Money.Subscribe([this](int money) { OnMoneyChanged(money); }).AddTo(_currentDisposable);
}

int UpgradeButton::CurrentLevel() const {
    return _data->UpgradeLevels[_id];
}

void UpgradeButton::OnBuy() {
    _data->UpgradeLevels.Set(_id, CurrentLevel() + 1);
    _data->OnUpgrade.Execute();
    UpdateView();
}

void UpgradeButton::UpdateView() {
    const int level = CurrentLevel();
    if (levelLabel) {
        levelLabel->SetText(LevelLabel::LevelText(level));
    }
    if (level < static_cast<int>(_prices.size())) {
        if (maxButton) {
            maxButton->SetActive(false);
        }
        if (buyButton) {
            buyButton->Owner().SetActive(true);
        }
        if (price) {
            price->SetText(std::to_string(_prices[static_cast<std::size_t>(level)]));
        }
        // The price has moved with the level, so whether the money suffices is worked out again.
        OnMoneyChanged(_data->Money.Value());
    } else {
        // From here on `OnMoneyChanged` returns at once.
        _max = true;
        if (maxButton) {
            maxButton->SetActive(true);
        }
        if (buyButton) {
            buyButton->Owner().SetActive(false);
        }
    }
}

void UpgradeButton::OnMoneyChanged(int currentMoney) {
    if (_max || !buyButton) {
        return;
    }
    const int level = CurrentLevel();
    // The range test comes first, so no price is read past the end. Money equal to the price is
    // enough.
    buyButton->SetInteractable(level < static_cast<int>(_prices.size()) &&
                               currentMoney >= _prices[static_cast<std::size_t>(level)]);
}

void UpgradeButton::WhenDisabled() {
    // The button then stays unbound until `Init` is called again, as enabling does not rebind it.
    ++_bindings;
    _currentDisposable.Clear();
}

} // namespace Vantoru::Pellworth::Gui
