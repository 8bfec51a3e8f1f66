/*
 * Turns the named alignments and anchors into shares of a parent's rectangle.
 */
#include "engine/ui/Anchor.h"

namespace Engine {

Vec2 PointOf(Alignment alignment) {
    // Relies on the enum running row by row from the top: `Right` is 5, so row 1, column 2, giving
    // (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vec2(column, 2 - row) / 2.0F;
}

Rect AreaOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::Stretch: return {0, 0, 1, 1};
    case Anchor::StretchTop: return {0, 1, 1, 0};
    case Anchor::StretchBottom: return {0, 0, 1, 0};
    case Anchor::StretchLeft: return {0, 0, 0, 1};
    case Anchor::StretchRight: return {1, 0, 0, 1};
    case Anchor::StretchWidth: return {0, 0.5F, 1, 0};
    case Anchor::StretchHeight: return {0.5F, 0, 0, 1};
    // The first nine anchors match `Alignment` in order, which the cast needs.
    default: const Vec2 point = PointOf(static_cast<Alignment>(anchor)); return Rect::FromCorners(point, point);
    }
}

} // namespace Engine
