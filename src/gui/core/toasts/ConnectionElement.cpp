/*
 * Keeps a label and an icon in step with the visibility of their object.
 */
#include "gui/core/toasts/ConnectionElement.h"

#include "engine/content/Describe.h"
#include "gui/core/toasts/ConnectingIcon.h"

namespace Vantoru::Gui::Controllers::Elements {

ENGINE_DESCRIBE(ConnectionElement, Behaviour, "Vantoru.Gui.Controllers.Elements.ConnectionElement") {
    type.Field("_label", &ConnectionElement::_label);
    type.Field("_connectingIcon", &ConnectionElement::_connectingIcon);
}

void ConnectionElement::Show(bool show, const std::string& text) {
    _label->SetText(text);
    if (show == Owner().ActiveInHierarchy()) {
        return;
    }
    // The icon goes first because it tests `ActiveInHierarchy`: were the parent switched off
    // before it, the icon would take itself for hidden and keep its old clock.
    if (_connectingIcon) {
        _connectingIcon->Show(show);
    }
    Owner().SetActive(show);
}

} // namespace Vantoru::Gui::Controllers::Elements
