#pragma once

#include "engine/content/Asset.h"
#include "framework/Namespaces.h"

namespace Engine {
class Sprite;
}

namespace Tarnwick::Common::Modules::IAP {

/// A product of the store, as the shop shows and grants it.
class IAPProduct : public Asset {
    ENGINE_TYPE(IAPProduct);

public:
    /// The store's name for it.
    std::string productId;
    /// Currency that a purchase grants.
    int currencyQuantity = 0;
    bool isHardCurrency = false;
    bool isNonConsumable = false;
    /// For the display where the store gives no localised price.
    int storePrice = 0;
    Handle<Sprite> iconPreview;
    std::string displayName;
    bool isBundle = false;
    /// What a bundle holds.
    std::vector<Handle<IAPProduct>> bundleProducts;
};

} // namespace Tarnwick::Common::Modules::IAP
