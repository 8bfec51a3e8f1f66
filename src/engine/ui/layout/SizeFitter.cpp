/*
 * Answers what size a rectangle prefers on one axis, provided it has an enabled fitter switched on
 * for that axis. Otherwise the result is empty, and LinearLayout falls back to the child's present
 * size.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/content/Describe.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

ENGINE_DESCRIBE(SizeFitter, LayoutBehaviour, "Engine.SizeFitter") {
    type.Attribute(OnePerObject());
    type.Field("width", &SizeFitter::_width);
    type.Field("height", &SizeFitter::_height);
}

std::optional<float> SizeFitter::FittedSize(const RectTransform& rect, UiAxis axis) {
    const SizeFitter* fitter = EnabledComponent<SizeFitter>(rect);
    if (!fitter || !(axis == Horizontal ? fitter->_width : fitter->_height)) {
        return std::nullopt;
    }
    return Layout::Measure(rect, axis).preferred;
}

} // namespace Engine
