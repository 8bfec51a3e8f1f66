/*
 * Describes the upgrade list as content and computes upgrade values.
 */
#include "shell/configs/UpgradesConfig.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(UpgradesConfig, Asset, "Vantoru.Pellworth.Configs.UpgradesConfig") {
    type.Field("upgrades", &UpgradesConfig::_upgrades);
}

float UpgradesConfig::GetUpgradedItemValue(int id, int level) const {
    // A negative id wraps to a huge index, which `at` rejects too.
    const UpgradeItem& item = _upgrades.at(static_cast<std::size_t>(id));
    // Base 10 and step 2.5 give 17.5 at level 3.
    return item.baseValue + item.upgradeStep * static_cast<float>(level);
}

} // namespace Vantoru::Pellworth::Configs
