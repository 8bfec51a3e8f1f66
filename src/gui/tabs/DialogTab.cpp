/*
 * Keeps a tab's two views and its button in step with two flags, selected and enabled. Disabling
 * goes through `SetSelected`, so it also deselects; enabling leaves the selection alone.
 */
#include "gui/tabs/DialogTab.h"

#include "engine/content/Describe.h"
#include "gui/effects/GuiEffect.h"

namespace Vantoru::Gui::Controllers::Elements {

ENGINE_DESCRIBE(DialogTab, Behaviour, "Vantoru.Gui.Controllers.Elements.DialogTab") {
    type.Field("_id", &DialogTab::_id);
    type.Field("_button", &DialogTab::_button);
    type.Field("_selectedView", &DialogTab::_selectedView);
    type.Field("_deselectedView", &DialogTab::_deselectedView);
}

void DialogTab::SetSelected(bool value) {
    _selected = value;
    if (_selectedView) {
        _selectedView->SetActive(value);
    }
    if (_deselectedView) {
        _deselectedView->SetActive(!value);
    }
}

void DialogTab::SetEnabled(bool value) {
    _enabled = value;
    if (value) {
        if (_deselectedView) {
            Utils::GuiEffect::Reset(*_deselectedView, this);
        }
    } else {
        // Brings up the unselected view, the one desaturated next.
        SetSelected(false);
        if (_deselectedView) {
            Utils::GuiEffect::Desaturate(*_deselectedView, this, true, nullptr);
        }
    }
    if (_button) {
        // Asks the virtual `Enabled()` rather than `value`, so a subclass's override has the last
        // word on the button.
        _button->SetInteractable(Enabled());
    }
}

} // namespace Vantoru::Gui::Controllers::Elements
