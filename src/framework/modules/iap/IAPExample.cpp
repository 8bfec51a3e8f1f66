/*
 * Ties the names of the sample shop's settings to their members. The header only forward-declares
 * IAPProductView, so its full definition is included here for the prefab handle.
 */
#include "framework/modules/iap/IAPExample.h"

#include "engine/content/Describe.h"
#include "framework/modules/iap/IAPProductView.h"

namespace Tarnwick::Common::Modules::IAP {

ENGINE_DESCRIBE(IAPExample, Behaviour, "Tarnwick.Common.Modules.IAP.IAPExample") {
    type.Field("_iapProductViewPrefab", &IAPExample::_iapProductViewPrefab);
    type.Field("_loadingPopup", &IAPExample::_loadingPopup);
    type.Field("_content", &IAPExample::_content);
    type.Field("_inAppProducts", &IAPExample::_inAppProducts);
}

} // namespace Tarnwick::Common::Modules::IAP
