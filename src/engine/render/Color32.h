#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

/// A colour as vertices and pixels store it: a byte per channel, with straight alpha.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(const Color& color) : Color32(Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / Full, g / Full, b / Full, a / Full}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr float Full = 255;

    static constexpr std::uint8_t Byte(float channel) {
        const float scaled = Math::Clamp01(channel) * Full;
        // Never negative, so adding a half and truncating rounds to the nearest.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return channel > 0 ? static_cast<std::uint8_t>(scaled + 0.5F) : 0;
    }
};

} // namespace Engine
