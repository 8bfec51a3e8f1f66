/*
 * Measures and places children in a row or column from each child's minimum, preferred and
 * flexible extent. The group's own measurement and the placement along its direction both start
 * from the same per-child extents, so they agree. Placement is split by axis: along the direction
 * the children share the room in turn, and across it each is sized against the whole room by
 * itself.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/content/Describe.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine {

ENGINE_DESCRIBE(LinearLayout, LayoutGroup, "Engine.LinearLayout") {
    type.Field("spacing", &LinearLayout::_spacing);
    type.Field("controlWidth", &LinearLayout::_controlWidth);
    type.Field("controlHeight", &LinearLayout::_controlHeight);
    type.Field("expandWidth", &LinearLayout::_expandWidth);
    type.Field("expandHeight", &LinearLayout::_expandHeight);
}

ENGINE_DESCRIBE(HorizontalLayout, LinearLayout, "Engine.HorizontalLayout") {}

ENGINE_DESCRIBE(VerticalLayout, LinearLayout, "Engine.VerticalLayout") {}

Extent LinearLayout::Measure(UiAxis axis) const {
    const Extent items = MeasureItems(axis);
    const float padding = GetPadding().Total()[axis];
    // Padding is a fixed length, so it raises the minimum and preferred sizes but not the flexible
    // part, which is a weight.
    return {items.min + padding, items.preferred + padding, items.flexible};
}

void LinearLayout::Arrange(UiAxis axis) const {
    if (axis == _direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

Extent LinearLayout::MeasureItem(const RectTransform& item, UiAxis axis) const {
    // An uncontrolled axis reports one size as both minimum and preferred, so interpolating
    // between the two in ArrangeAlong leaves it unchanged.
    if (!(axis == Horizontal ? _controlWidth : _controlHeight)) {
        const float size = SizeFitter::FittedSize(item, axis).value_or(item.Size()[axis]);
        return {size, size};
    }
    Extent extent = Layout::Measure(item, axis);
    if (axis == Horizontal ? _expandWidth : _expandHeight) {
        extent.flexible = std::max(extent.flexible, 1.0F);
    }
    return extent;
}

Extent LinearLayout::MeasureItems(UiAxis axis) const {
    Extent total;
    float gap = 0;
    for (const Handle<RectTransform> item : Items()) {
        const auto [min, preferred, flexible] = MeasureItem(*item, axis);
        if (axis == _direction) {
            total = {total.min + gap + min, total.preferred + gap + preferred, total.flexible + flexible};
        } else {
            total = {std::max(total.min, min), std::max(total.preferred, preferred),
                     std::max(total.flexible, flexible)};
        }
        // Set after the first child, so that spacing falls only between children: sizes 10 and 20
        // with spacing 5 give 35.
        gap = _spacing;
    }
    return total;
}

void LinearLayout::ArrangeAlong() const {
    const Extent total = MeasureItems(_direction);
    const float room = Room(_direction);
    // How far the room lets children grow from minimum to preferred: totals of 100 and 200 in a
    // room of 150 give 0.5. Equal totals would divide by zero.
    const float granted = total.preferred > total.min ? (room - total.min) / (total.preferred - total.min) : 1;
    // Only room beyond the preferred total is spread by weight: 260 over a preferred 200 with
    // weights 1 and 2 adds 20 and 40.
    const float perWeight = total.flexible > 0 ? std::max(0.0F, room - total.preferred) / total.flexible : 0;
    const auto sizeOf = [&](const Extent& extent) {
        return Math::Lerp(extent.min, extent.preferred, granted) + extent.flexible * perWeight;
    };

    // The shares are the same for every child, so applying them to the total gives the children's
    // sizes plus the gaps, the length to align.
    float inset = AlignedInset(_direction, sizeOf(total));
    for (const Handle<RectTransform> item : Items()) {
        const float size = sizeOf(MeasureItem(*item, _direction));
        item->PlaceFromTopLeft(_direction, inset, size);
        inset += size + _spacing;
    }
}

void LinearLayout::ArrangeAcross(UiAxis axis) const {
    const float room = Room(axis);
    for (const Handle<RectTransform> item : Items()) {
        const Extent extent = MeasureItem(*item, axis);
        // With minimum 20 and preferred 50, a room of 80 gives 50, or 80 if the child is flexible.
        // A room of 10 gives an inflexible child 20, so it overflows.
        const float size = Math::Clamp(room, extent.min, extent.flexible > 0 ? room : extent.preferred);
        item->PlaceFromTopLeft(axis, AlignedInset(axis, size), size);
    }
}

} // namespace Engine
