/*
 * Lays out equal cells in lines. `Shape` turns the number of cells into columns and rows, `Span`
 * turns a count of those into a length, and both `Measure` and `Arrange` build on the two, so the
 * room asked for matches the room used. `Validate` rules out the counts and steps that would make
 * `Shape` divide by zero.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/content/Describe.h"

namespace Engine {

namespace {

/// Keeps rounding from costing a line a cell that fits exactly.
constexpr float FitTolerance = 0.01F;

} // namespace

ENGINE_DESCRIBE(GridLayout, LayoutGroup, "Engine.GridLayout") {
    type.Field("cellSize", &GridLayout::_cellSize);
    type.Field("spacing", &GridLayout::_spacing);
    type.Field("fillAxis", &GridLayout::_fillAxis);
    type.Field("constraint", &GridLayout::_constraint);
    type.Field("constraintCount", &GridLayout::_constraintCount);
}

Extent GridLayout::Measure(UiAxis axis) const {
    const int cells = static_cast<int>(Items().size());
    // A flexible grid's shape depends on the rectangle's present size, so with lines that run
    // across, the height is right only once the width is set.
    const float size = Span(axis, Shape(cells)[axis]) + GetPadding().Total()[axis];
    return {size, size};
}

void GridLayout::Arrange(UiAxis axis) const {
    const std::vector<Handle<RectTransform>> items = Items();
    const glm::ivec2 shape = Shape(static_cast<int>(items.size()));
    const float start = AlignedInset(axis, Span(axis, shape[axis]));
    for (int index = 0; const Handle<RectTransform> item : items) {
        const auto [line, placeInLine] = std::div(index++, shape[_fillAxis]);
        const auto steps = static_cast<float>(axis == _fillAxis ? placeInLine : line);
        item->PlaceFromTopLeft(axis, start + steps * (_cellSize + _spacing)[axis], _cellSize[axis]);
    }
}

void GridLayout::Validate() {
    LayoutGroup::Validate();
    const Vec2 step = _cellSize + _spacing;
    if (_constraintCount < 1 || step.x <= 0 || step.y <= 0) {
        throw ContentError("the constraint count and the cell size with its spacing must be above 0");
    }
}

glm::ivec2 GridLayout::Shape(int cells) const {
    UiAxis limited = _constraint == GridConstraint::FixedRowCount ? Vertical : Horizontal;
    int limit = _constraintCount;
    if (_constraint == GridConstraint::Flexible) {
        limited = _fillAxis;
        // The extra spacing makes up for the last cell, which has none after it: cells of 100
        // spaced by 10 in a room of 320 give 330.01 / 110, so 3.
        const float fitting = (Room(limited) + _spacing[limited] + FitTolerance) / (_cellSize + _spacing)[limited];
        limit = std::max(1, static_cast<int>(fitting));
    }
    // Rounds up, so that a last line that is not full counts: 7 cells at 3 to a line take 3 lines.
    // Along the limited axis, 2 cells under a limit of 3 take just 2.
    glm::ivec2 shape((cells + limit - 1) / limit);
    shape[limited] = std::min(cells, limit);
    return shape;
}

float GridLayout::Span(UiAxis axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis];
}

} // namespace Engine
