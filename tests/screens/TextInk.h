#pragma once

#include "engine/render/textures/Bitmap.h"
#include "engine/ui/graphics/Text.h"
#include "support/Harness.h"

#include <limits>

namespace Testing {

/// The part of the screen that a text paints, outline and all, in pixels from the bottom left: what changes when it is
/// left out of the picture. The box that it is set in plays no part.
inline Engine::Rect InkBounds(const Harness& engine, Engine::Text& text) {
    const Engine::Bitmap with = engine.Capture();
    text.SetEnabled(false);
    const Engine::Bitmap without = engine.Capture();
    text.SetEnabled(true);
    glm::ivec2 low(std::numeric_limits<int>::max());
    glm::ivec2 high(std::numeric_limits<int>::lowest());
    for (int y = 0; y < with.Height(); ++y) {
        for (int x = 0; x < with.Width(); ++x) {
            if (with.At(x, y) != without.At(x, y)) {
                low = glm::min(low, {x, y});
                high = glm::max(high, {x + 1, y + 1});
            }
        }
    }
    return Engine::Rect::FromCorners(low, high);
}

} // namespace Testing
