#pragma once

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutBehaviour.h"

namespace Engine {

/// Places its active children, from left to right and from the top down, and anchors them to its top left corner.
class LayoutGroup : public LayoutBehaviour {
    ENGINE_TYPE(LayoutGroup);

public:
    const Padding& GetPadding() const { return _padding; }

    /// With the padding.
    virtual Extent Measure(UiAxis axis) const = 0;
    virtual void Arrange(UiAxis axis) const = 0;

protected:
    std::vector<Handle<RectTransform>> Items() const;
    /// Its size without the padding.
    float Room(UiAxis axis) const;
    /// How far from the left or top edge something of that size begins, by the padding and the alignment.
    float AlignedInset(UiAxis axis, float size) const;

private:
    Padding _padding;
    Alignment _alignment = Alignment::TopLeft;
};

} // namespace Engine
