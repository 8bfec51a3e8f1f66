#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "framework/modules/iap/IAPProduct.h"

namespace Tarnwick::Common::Modules::IAP {

class IAPProductView;

/// The settings of a sample shop screen: one view of `_iapProductViewPrefab` per product, under `_content`.
class IAPExample : public Behaviour {
    ENGINE_TYPE(IAPExample);

private:
    Handle<IAPProductView> _iapProductViewPrefab;
    /// Shown while the store answers.
    Handle<SceneObject> _loadingPopup;
    Handle<RectTransform> _content;
    std::vector<Handle<IAPProduct>> _inAppProducts;
};

} // namespace Tarnwick::Common::Modules::IAP
