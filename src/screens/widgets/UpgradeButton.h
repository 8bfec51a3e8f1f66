#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Vantoru::Pellworth::AppManagers {
class MConfig;
class MData;
} // namespace Vantoru::Pellworth::AppManagers

namespace Vantoru::Pellworth::Gui {

/// Buys the next level of one upgrade, at the price of that level. Bound only by `Init`.
class UpgradeButton : public Behaviour {
    ENGINE_TYPE(UpgradeButton);

public:
    /// Binds the button to the upgrade of that index; an index without an upgrade or a saved level binds nothing.
    Task<> Init(int id);
    void OnMoneyChanged(int currentMoney);
    void OnBuy();
    void UpdateView();

protected:
    void WhenDisabled() override;

private:
    /// The saved level of the upgrade.
    int CurrentLevel() const;

    Handle<Button> buyButton;
    /// Shown instead of the buy button at the top level.
    Handle<SceneObject> maxButton;
    Handle<Text> price;
    Handle<Text> levelLabel;

    int _id = 0;
    std::vector<int> _prices;
    /// Set for good once the top level is reached.
    bool _max = false;
    Handle<AppManagers::MData> _data;
    Handle<AppManagers::MConfig> _config;
    CompositeDisposable _currentDisposable;
    /// Changes on each disable and each `Init`, so that a bind that waited through either binds nothing.
    int _bindings = 0;
};

} // namespace Vantoru::Pellworth::Gui
