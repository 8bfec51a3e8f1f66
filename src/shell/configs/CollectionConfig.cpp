/*
 * Loads a page of skins with its price list and looks up prices by the number of skins already
 * unlocked. Validate refuses an empty list, which the lookup relies on.
 */
#include "shell/configs/CollectionConfig.h"

#include "engine/content/Describe.h"

#include <algorithm>

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(CollectionConfig, Asset, "Vantoru.Pellworth.Configs.CollectionConfig") {
    type.Field("skinItemConfigs", &CollectionConfig::_skinItemConfigs);
    type.Field("skinPrices", &CollectionConfig::_skinPrices);
}

int CollectionConfig::GetSkinItemPrice(int unlockedSkinItemsNumber) const {
    const int last = static_cast<int>(_skinPrices.size()) - 1;
    // With three prices, 1 picks the second, 7 the third and -1 the first. The inner max keeps the
    // clamp's bounds in order for an empty list, where at() then throws.
    return _skinPrices.at(static_cast<std::size_t>(std::clamp(unlockedSkinItemsNumber, 0, std::max(last, 0))));
}

void CollectionConfig::Validate() {
    if (_skinPrices.empty()) {
        throw ContentError("skinPrices: a page needs at least one price");
    }
}

} // namespace Vantoru::Pellworth::Configs
