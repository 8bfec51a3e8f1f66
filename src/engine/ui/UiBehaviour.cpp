/*
 * Ties UI behaviours to the `RectTransform` of their object: validation rejects an object that has
 * none.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/content/Describe.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

ENGINE_DESCRIBE(UiBehaviour, Behaviour, "Engine.UiBehaviour") {
    type.Abstract();
}

RectTransform& UiBehaviour::GetRectTransform() const {
    // The cast fails for a plain transform, and the error names the object's path.
    auto* rect = Cast<RectTransform>(GetTransform());
    if (!rect) {
        throw InvalidOperationError("'" + Owner().Path() + "' has no RectTransform");
    }
    return *rect;
}

void UiBehaviour::Validate() {
    if (!GetComponent<RectTransform>()) {
        throw ContentError("the object needs a RectTransform");
    }
}

void UiBehaviour::InvalidateLayout() const {
    // Without a `RectTransform` there is no layout to mark, so nothing happens.
    if (const Handle<RectTransform> rect = GetComponent<RectTransform>()) {
        Layout::Invalidate(*rect);
    }
}

} // namespace Engine
