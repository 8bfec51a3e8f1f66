/*
 * Ties the names of a product's fields to its members, so that products can be written as assets.
 * These names carry no leading underscore, unlike those of the behaviours.
 */
#include "framework/modules/iap/IAPProduct.h"

#include "engine/content/Describe.h"
#include "engine/render/Sprite.h"

namespace Tarnwick::Common::Modules::IAP {

ENGINE_DESCRIBE(IAPProduct, Asset, "Tarnwick.Common.Modules.IAP.IAPProduct") {
    type.Field("productId", &IAPProduct::productId);
    type.Field("currencyQuantity", &IAPProduct::currencyQuantity);
    type.Field("isHardCurrency", &IAPProduct::isHardCurrency);
    type.Field("isNonConsumable", &IAPProduct::isNonConsumable);
    type.Field("storePrice", &IAPProduct::storePrice);
    type.Field("iconPreview", &IAPProduct::iconPreview);
    type.Field("displayName", &IAPProduct::displayName);
    type.Field("isBundle", &IAPProduct::isBundle);
    // The entries are products themselves, so a bundle can list another bundle.
    type.Field("bundleProducts", &IAPProduct::bundleProducts);
}

} // namespace Tarnwick::Common::Modules::IAP
