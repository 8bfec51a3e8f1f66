#pragma once

#include "engine/core/Enum.h"
#include "engine/render/text/Font.h"

#include <limits>
#include <string_view>
#include <vector>

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right };
ENGINE_ENUM(HorizontalAlignment, Left, Center, Right)

enum class VerticalAlignment { Bottom, Middle, Top };
ENGINE_ENUM(VerticalAlignment, Bottom, Middle, Top)

struct TextStyle {
    /// The em, in the units of the box and the quads.
    float size = 1;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    /// Breaks lines that are too wide: at spaces, and within a word that fits no line.
    bool wrap = false;
    /// A factor on the distance from one baseline to the next.
    float lineSpacing = 1;
};

/// Sets UTF-8 text with kerning. Capitals stand in the middle of their line, so that a centred label looks centred.
namespace TextLayout {

/// The width of the longest line and the height of all; zero for an empty text. Rasterises nothing.
Vec2 Measure(Font& font, std::string_view text, const TextStyle& style,
             float wrapWidth = std::numeric_limits<float>::infinity());

/// A quad for each character that leaves ink. Text that is too big overflows the box, which may be a point.
std::vector<GlyphQuad> Arrange(Font& font, std::string_view text, const TextStyle& style, const Rect& box);

} // namespace TextLayout

} // namespace Engine
