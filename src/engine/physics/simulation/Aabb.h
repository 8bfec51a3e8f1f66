#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A box along the world's axes.
struct Aabb {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) / 2.0F; }
    Vec3 Nearest(Vec3 point) const { return glm::clamp(point, min, max); }
    Aabb Joined(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Aabb Grown(float margin) const { return {min - margin, max + margin}; }

    /// False for a box that holds a NaN.
    bool Overlaps(const Aabb& other) const {
        return min.z <= other.max.z && other.min.z <= max.z && min.x <= other.max.x && other.min.x <= max.x &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
};

} // namespace Engine
