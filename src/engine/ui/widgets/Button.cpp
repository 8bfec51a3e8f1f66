/*
 * Invokes the authored click event, but only for clicks that pass the widget's own acceptance
 * check.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(Button, Widget, "Engine.Button") {
    type.Field("onClick", &Button::_onClick);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        _onClick.Invoke();
    }
}

} // namespace Engine
