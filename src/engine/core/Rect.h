#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned rectangle from its bottom left corner. Authored as [x, y, width, height].
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.0F; }

    /// The left and bottom edges are inside, the right and top edges outside.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }

    /// Its edges may lie on the other's.
    bool Encloses(const Rect& inner) const {
        return glm::all(glm::lessThanEqual(Min(), inner.Min())) && glm::all(glm::greaterThanEqual(Max(), inner.Max()));
    }

    /// Empty, at a corner of the other, where they do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
