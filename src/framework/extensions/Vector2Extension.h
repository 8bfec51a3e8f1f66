/*
 * Compares vectors within a tolerance and draws a float between a vector's two components.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Extensions::Vector2Extension {

// Judged per axis: a difference of (0.5, 0.5) passes with `sigma` 0.5.
inline bool ApproxEq(Vec2 a, Vec2 b, float sigma) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(sigma)));
}

/// From `range.x` to `range.y`, both included.
inline float RandomInRange(Vec2 range) {
    return Random::Range(range.x, range.y);
}

} // namespace Tarnwick::Common::Extensions::Vector2Extension
