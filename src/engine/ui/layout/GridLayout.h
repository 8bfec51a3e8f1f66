#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// `Flexible` puts as many cells in a line as fit.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ENGINE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Cells of one size, filled line by line.
class GridLayout : public LayoutGroup {
    ENGINE_TYPE(GridLayout);

public:
    Vec2 CellSize() const { return _cellSize; }
    Vec2 Spacing() const { return _spacing; }
    GridConstraint Constraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }

    Extent Measure(UiAxis axis) const override;
    void Arrange(UiAxis axis) const override;

private:
    void Validate() override;

    /// The columns and rows that so many cells take.
    glm::ivec2 Shape(int cells) const;
    float Span(UiAxis axis, int cells) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    /// The direction of a line: horizontal fills a row before it begins the next.
    UiAxis _fillAxis = Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 1;
};

} // namespace Engine
