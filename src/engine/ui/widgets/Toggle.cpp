/*
 * Keeps two objects in step with a reactive on/off flag. Clicks and code both go through SetOn,
 * which switches the objects first, so that subscribers to the flag find them already up to date.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(Toggle, Widget, "Engine.Toggle") {
    type.Field("isOn", &Toggle::_isOn);
    type.Field("onObject", &Toggle::_onObject);
    type.Field("offObject", &Toggle::_offObject);
}

void Toggle::SetOn(bool on) {
    Show(on);
    _isOn.SetValue(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        SetOn(!IsOn());
    }
}

void Toggle::Show(bool on) const {
    if (_onObject) {
        _onObject->SetActive(on);
    }
    if (_offObject) {
        _offObject->SetActive(!on);
    }
}

} // namespace Engine
