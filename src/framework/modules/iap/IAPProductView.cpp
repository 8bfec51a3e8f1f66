/*
 * Ties the names of the widget handles in a product's row to their members. The header only
 * forward-declares the button, image and text types, so their full definitions are included here
 * for the described handles.
 */
#include "framework/modules/iap/IAPProductView.h"

#include "engine/content/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Tarnwick::Common::Modules::IAP {

ENGINE_DESCRIBE(IAPProductView, Behaviour, "Tarnwick.Common.Modules.IAP.IAPProductView") {
    type.Field("_purchaseButton", &IAPProductView::_purchaseButton);
    type.Field("_displayNameText", &IAPProductView::_displayNameText);
    type.Field("_currencyQuantityText", &IAPProductView::_currencyQuantityText);
    type.Field("_priceText", &IAPProductView::_priceText);
    type.Field("_preview", &IAPProductView::_preview);
}

} // namespace Tarnwick::Common::Modules::IAP
