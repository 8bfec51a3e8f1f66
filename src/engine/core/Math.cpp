/*
 * Eases values, compares floats and converts between Euler degrees, directions and quaternions.
 * FromEuler and ToEuler share one axis order and must change together. RotateTowards measures the
 * gap with Angle and covers part of it with Slerp.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine::Math {

namespace {

// Maps atan2's -180 to 180 onto 0 to 360: -90 becomes 270. Tiny negatives from rounding become 0,
// not almost 360.
float WrapDegrees(float radians) {
    constexpr float RoundingNoise = 1e-4F;
    const float degrees = glm::degrees(radians);
    return degrees < -RoundingNoise ? degrees + 360 : std::max(degrees, 0.0F);
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds, float maxSpeed) {
    if (seconds <= 0) {
        return current;
    }
    // The shortest smoothing time keeps the spring's stiffness finite.
    constexpr float ShortestSmoothTime = 1e-4F;
    smoothTime = std::max(ShortestSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // A close fit of e^-x that stays stable for long steps.
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
    // Limits speed by shortening the distance the spring sees: from 0 to 100 with speed 10 and
    // time 1, the goal is 10.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float pull = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * pull) * decay;
    float result = goal + (change + pull) * decay;
    // True when the step reached or passed the target, as in 0 to 10 landing on 10.2; the leftover
    // speed is dropped too.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

bool Approximately(float a, float b) {
    constexpr float Tolerance = 1e-6F;
    // Relative to the larger value: near 1000 the tolerance is 0.001. Epsilon keeps it from
    // shrinking to nothing near zero.
    return std::abs(a - b) <= Tolerance * std::max({std::abs(a), std::abs(b), Epsilon});
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 planeNormal) {
    const Vec3 normal = Normalized(planeNormal);
    return vector - normal * glm::dot(vector, normal);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float GimbalLock = 1e-4F;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Since level is never negative, pitch stays within 90 degrees of level; (120, 0, 0) reads
    // back as (60, 180, 180), the same rotation.
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same line, so roll is reported as 0
    // and yaw comes from the right axis.
    if (level < GimbalLock) {
        return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    }
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Quat fallback) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return fallback;
    }
    Vec3 x = Normalized(glm::cross(Axis::Up, z));
    // A vertical forward is parallel to up and leaves no cross product, so world right stands in.
    if (x == Vec3(0)) {
        x = Axis::Right;
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the abs; the min keeps rounding
    // from pushing acos out of its domain.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0F)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3. The zero test prevents a division by zero
    // when maxDegrees is negative.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace Engine::Math
