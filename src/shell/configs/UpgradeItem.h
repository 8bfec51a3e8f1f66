#pragma once

#include <vector>

namespace Vantoru::Pellworth::Configs {

/// One upgrade: its value grows by a step per level bought.
struct UpgradeItem {
    float baseValue = 0;
    float upgradeStep = 0;
    /// Of each next level, from the first.
    std::vector<int> upgradePrices;

    void Fields(auto& field) {
        field("baseValue", baseValue);
        field("upgradeStep", upgradeStep);
        field("upgradePrices", upgradePrices);
    }
};

} // namespace Vantoru::Pellworth::Configs
