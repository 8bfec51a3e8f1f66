#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// A row or a column. Children keep their own size on an axis that it does not control.
class LinearLayout : public LayoutGroup {
    ENGINE_TYPE(LinearLayout);

public:
    float Spacing() const { return _spacing; }

    Extent Measure(UiAxis axis) const override;
    void Arrange(UiAxis axis) const override;

protected:
    explicit LinearLayout(UiAxis direction) : _direction(direction) {}

private:
    Extent MeasureItem(const RectTransform& item, UiAxis axis) const;
    /// Without the padding.
    Extent MeasureItems(UiAxis axis) const;
    void ArrangeAlong() const;
    void ArrangeAcross(UiAxis axis) const;

    UiAxis _direction;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
    /// Controlled children take the spare room even if they are not flexible.
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayout : public LinearLayout {
    ENGINE_TYPE(HorizontalLayout);

    HorizontalLayout() : LinearLayout(Horizontal) {}
};

class VerticalLayout : public LinearLayout {
    ENGINE_TYPE(VerticalLayout);

    VerticalLayout() : LinearLayout(Vertical) {}
};

} // namespace Engine
