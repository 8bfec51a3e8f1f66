#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace Engine {

class Object;

enum class PropertyKind { Switch, Number, Vector2, Vector3, EulerAngles, Color };

/// A value that content can change while the game runs, through its owner's getter and setter. Whatever its kind, it
/// travels as four numbers.
struct PropertyInfo {
    std::string name;
    PropertyKind kind = PropertyKind::Number;
    std::function<Vec4(const Object&)> get;
    std::function<void(Object&, Vec4)> set;
};

/// How a type that a property can have goes into four numbers and back.
template <class T>
struct PropertyValue;

template <>
struct PropertyValue<bool> {
    static constexpr PropertyKind Kind = PropertyKind::Switch;
    static Vec4 Pack(bool value) { return {value ? 1 : 0, 0, 0, 0}; }
    static bool Unpack(Vec4 value) { return value.x != 0; }
};

template <>
struct PropertyValue<float> {
    static constexpr PropertyKind Kind = PropertyKind::Number;
    static Vec4 Pack(float value) { return {value, 0, 0, 0}; }
    static float Unpack(Vec4 value) { return value.x; }
};

template <>
struct PropertyValue<Vec2> {
    static constexpr PropertyKind Kind = PropertyKind::Vector2;
    static Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
    static Vec2 Unpack(Vec4 value) { return value; }
};

template <>
struct PropertyValue<Vec3> {
    static constexpr PropertyKind Kind = PropertyKind::Vector3;
    static Vec4 Pack(Vec3 value) { return {value, 0}; }
    static Vec3 Unpack(Vec4 value) { return value; }
};

template <>
struct PropertyValue<Color> {
    static constexpr PropertyKind Kind = PropertyKind::Color;
    static Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
    static Color Unpack(Vec4 value) { return {value.r, value.g, value.b, value.a}; }
};

} // namespace Engine
