#pragma once

#include "engine/content/Asset.h"
#include "shell/configs/SkinItemConfig.h"

#include <vector>

namespace Vantoru::Pellworth::Configs {

/// One page of the skins collection.
class CollectionConfig : public Asset {
    ENGINE_TYPE(CollectionConfig);

public:
    const std::vector<SkinItemConfig>& SkinItemConfigs() const { return _skinItemConfigs; }
    const std::vector<int>& SkinPrices() const { return _skinPrices; }

    /// The price of the next skin when that many of the page are unlocked: the last price serves beyond the list.
    int GetSkinItemPrice(int unlockedSkinItemsNumber) const;

private:
    void Validate() override;

    std::vector<SkinItemConfig> _skinItemConfigs;
    std::vector<int> _skinPrices;
};

} // namespace Vantoru::Pellworth::Configs
