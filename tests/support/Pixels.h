#pragma once

#include "engine/render/Color32.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Engine {

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

} // namespace Engine

namespace Testing {

/// Matches a captured pixel, give or take the device's rounding.
MATCHER_P3(IsRgb, red, green, blue, "") {
    constexpr int Tolerance = 3;
    return std::max({std::abs(arg.r - red), std::abs(arg.g - green), std::abs(arg.b - blue)}) <= Tolerance;
}

} // namespace Testing
