#pragma once

#include "engine/content/Asset.h"
#include "framework/Namespaces.h"
#include "shell/configs/UpgradeItem.h"

namespace Vantoru::Pellworth::Configs {

/// The upgrades that money buys; an upgrade's id is its index.
class UpgradesConfig : public Asset {
    ENGINE_TYPE(UpgradesConfig);

public:
    const std::vector<UpgradeItem>& Upgrades() const { return _upgrades; }

    /// Throws `std::out_of_range` for an unknown id.
    float GetUpgradedItemValue(int id, int level) const;

private:
    std::vector<UpgradeItem> _upgrades;
};

} // namespace Vantoru::Pellworth::Configs
