/*
 * Compares vectors within a tolerance and drops or zeroes single axes.
 */
#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Extensions::Vector3Extension {

inline bool ApproxEq(Vec3 a, Vec3 b, float sigma = 0.001F) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(sigma)));
}

// The source's z becomes the result's y: (1, 2, 3) gives (1, 3).
inline Vec2 GetXZ(Vec3 v) {
    return {v.x, v.z};
}

inline Vec3 GetX0Z(Vec3 v) {
    return {v.x, 0, v.z};
}

inline Vec3 GetXY0(Vec3 v) {
    return {v.x, v.y, 0};
}

} // namespace Tarnwick::Common::Extensions::Vector3Extension
