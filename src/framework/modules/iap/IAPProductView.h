#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Tarnwick::Common::Modules::IAP {

/// The widgets of one product in the shop's list.
class IAPProductView : public Behaviour {
    ENGINE_TYPE(IAPProductView);

private:
    Handle<Button> _purchaseButton;
    Handle<Text> _displayNameText;
    Handle<Text> _currencyQuantityText;
    Handle<Text> _priceText;
    Handle<Image> _preview;
};

} // namespace Tarnwick::Common::Modules::IAP
