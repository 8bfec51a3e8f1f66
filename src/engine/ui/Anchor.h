#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Rect.h"

namespace Engine {

/// A corner, the middle of an edge or the centre of a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The common ways to hold on to a parent: at one of its nine points, over all of it, or along a line across it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,
    StretchTop,
    StretchBottom,
    StretchLeft,
    StretchRight,
    StretchWidth,
    StretchHeight
};
ENGINE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch, StretchTop,
            StretchBottom, StretchLeft, StretchRight, StretchWidth, StretchHeight)

/// (0, 0) at the bottom left, (1, 1) at the top right.
Vec2 PointOf(Alignment alignment);
/// From the lower anchor to the upper one.
Rect AreaOf(Anchor anchor);

} // namespace Engine
