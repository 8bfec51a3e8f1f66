/*
 * Replaces measured sizes with those set on the object, value by value. The setters invalidate the
 * layout, and `Override` is then asked for each axis when the object is measured.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(LayoutElement, LayoutBehaviour, "Engine.LayoutElement") {
    type.Attribute(OnePerObject());
    type.Field("minWidth", &LayoutElement::_minWidth);
    type.Field("minHeight", &LayoutElement::_minHeight);
    type.Field("preferredWidth", &LayoutElement::_preferredWidth);
    type.Field("preferredHeight", &LayoutElement::_preferredHeight);
    type.Field("flexibleWidth", &LayoutElement::_flexibleWidth);
    type.Field("flexibleHeight", &LayoutElement::_flexibleHeight);
    type.Field("ignoreLayout", &LayoutElement::_ignoreLayout);
}

void LayoutElement::SetMinWidth(float width) {
    _minWidth = width;
    InvalidateLayout();
}

void LayoutElement::SetMinHeight(float height) {
    _minHeight = height;
    InvalidateLayout();
}

Extent LayoutElement::Override(Extent measured, UiAxis axis) const {
    const bool wide = axis == Horizontal;
    const float min = (wide ? _minWidth : _minHeight).value_or(measured.min);
    // The preferred size is raised to the minimum, whichever of the two was set: a minimum of 50
    // over a measured preference of 30 gives 50 for both.
    return {min, std::max(min, (wide ? _preferredWidth : _preferredHeight).value_or(measured.preferred)),
            (wide ? _flexibleWidth : _flexibleHeight).value_or(measured.flexible)};
}

} // namespace Engine
