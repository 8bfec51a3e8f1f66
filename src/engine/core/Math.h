#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <numbers>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
/// No rotation when default-constructed.
using Quat = glm::quat;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

namespace Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
/// Vectors shorter than this count as zero.
inline constexpr float Epsilon = 1e-5F;

/// Unlike `std::clamp`, defined for crossed bounds too: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0F, 1.0F);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// `t` is clamped to 0…1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Eases `current` towards `target` like a critically damped spring that settles in about `smoothTime` seconds,
/// keeping its speed in `velocity` between calls. It never overshoots, moves at most `maxSpeed` per second, and a
/// step of no length leaves both as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds,
                 float maxSpeed = std::numeric_limits<float>::infinity());

/// Equal but for rounding.
bool Approximately(float a, float b);

template <glm::length_t N>
float SquaredLength(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

template <glm::length_t N>
bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return SquaredLength(a - b) < Epsilon * Epsilon;
}

/// Zero for a vector that is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > Epsilon ? vector / length : glm::vec<N, float>(0);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 planeNormal);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0…360.
Vec3 ToEuler(Quat rotation);

/// The rotation that looks along `forward` with world up as up; `fallback` when `forward` is zero.
Quat LookRotation(Vec3 forward, Quat fallback = {});
/// Degrees between two rotations, 0…180.
float Angle(Quat a, Quat b);
/// Along the shorter arc; `t` is clamped to 0…1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

} // namespace Math

} // namespace Engine
