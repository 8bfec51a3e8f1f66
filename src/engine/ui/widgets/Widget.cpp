/*
 * Decides whether a widget takes input and which tint shows its state. Pointer down and enter set
 * the pressed flag by the same acceptance check, up and exit clear it, and Tint reads it.
 */
#include "engine/ui/widgets/Widget.h"

#include "engine/content/Describe.h"
#include "engine/ui/canvas/OpacityGroup.h"

namespace Engine {

namespace {

// Climbs to the root, so one enabled group that refuses input blocks everything beneath it.
bool GroupsAllowInput(const Transform& node) {
    const OpacityGroup* group = EnabledComponent<OpacityGroup>(node);
    return (!group || group->Interactable()) && (!node.Parent() || GroupsAllowInput(*node.Parent()));
}

} // namespace

ENGINE_DESCRIBE(Widget, UiBehaviour, "Engine.Widget") {
    type.Abstract();
    type.Field("interactable", &Widget::_interactable);
    type.Field("pressedTint", &Widget::_pressedTint);
    type.Field("disabledTint", &Widget::_disabledTint);
}

bool Widget::AcceptsInput() const {
    return _interactable && IsActiveAndEnabled() && GroupsAllowInput(GetTransform());
}

Color Widget::Tint() const {
    // Only the widget's own flag dims it; a group that blocks input does not change this choice.
    if (!_interactable) {
        return _disabledTint;
    }
    return _pressed ? _pressedTint : Colors::White;
}

void Widget::OnPointerDown(const PointerEvent& event) {
    _pressed = Accepts(event);
}

void Widget::OnPointerUp(const PointerEvent& /*event*/) {
    _pressed = false;
}

void Widget::OnPointerExit(const PointerEvent& /*event*/) {
    _pressed = false;
}

void Widget::OnPointerEnter(const PointerEvent& event) {
    _pressed = Accepts(event);
}

} // namespace Engine
