/*
 * Gives the concrete groups what they share: which children they place, the room inside the
 * padding, and where aligned content begins.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/content/Describe.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

ENGINE_DESCRIBE(LayoutGroup, LayoutBehaviour, "Engine.LayoutGroup") {
    type.Attribute(OnePerObject());
    type.Field("padding", &LayoutGroup::_padding);
    type.Field("alignment", &LayoutGroup::_alignment);
}

std::vector<Handle<RectTransform>> LayoutGroup::Items() const {
    std::vector<Handle<RectTransform>> items;
    for (const Handle<Transform> child : GetTransform().Children()) {
        const Handle<RectTransform> rect = child.As<RectTransform>();
        const LayoutElement* element = EnabledComponent<LayoutElement>(*child);
        // Looks at the child's own switch, not at its parents', so that a tree can be laid out
        // while it is inactive.
        if (rect && rect->Owner().ActiveSelf() && !(element && element->IgnoresLayout())) {
            items.push_back(rect);
        }
    }
    return items;
}

float LayoutGroup::Room(UiAxis axis) const {
    return GetRectTransform().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::AlignedInset(UiAxis axis, float size) const {
    const float spare = Room(axis) - size;
    const Vec2 point = PointOf(_alignment);
    // A point's y counts upwards and the inset downwards, hence `1 - point.y`. Content of 200 in a
    // room of 300 begins 50 past the padding when centred; content that is too large has negative
    // spare room and sticks out on both sides.
    return axis == Horizontal ? _padding.left + spare * point.x : _padding.top + spare * (1 - point.y);
}

} // namespace Engine
