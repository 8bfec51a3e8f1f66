/*
 * Sets up, copies and reads back a rectangle of a framebuffer. The display keeps its bottom row
 * first and other framebuffers their top row, so each method that depends on row order asks
 * TopFirst.
 */
#include "engine/render/gl/Target.h"

#include <algorithm>

namespace Engine::Gl {

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
}

void Target::Clip(const Rect& part) const {
    const auto toPixels = [&](Vec2 point) {
        return glm::ivec2(glm::round(glm::clamp(point, 0.0F, 1.0F) * Vec2(size)));
    };
    const glm::ivec2 min = toPixels(part.Min());
    const glm::ivec2 max = glm::max(min, toPixels(part.Max()));
    // For a 200 x 100 target and a part from (0.25, 0) to (0.75, 0.4), min is (50, 0) and max
    // (150, 40). The box starts at y 0 on the display, but at 100 - 40 = 60 where the top row is
    // first.
    glScissor(origin.x + min.x, origin.y + (TopFirst() ? size.y - max.y : min.y), max.x - min.x, max.y - min.y);
}

void Target::CopyTo(const Target& other) const {
    const glm::ivec2 end = origin + size;
    glm::ivec2 otherStart = other.origin;
    glm::ivec2 otherEnd = other.origin + other.size;
    if (TopFirst() != other.TopFirst()) {
        std::swap(otherStart.y, otherEnd.y);
    }
    // The scissor box would cut the copy as well. Bind switches the test on again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(origin.x, origin.y, end.x, end.y, otherStart.x, otherStart.y, otherEnd.x, otherEnd.y,
                      GL_COLOR_BUFFER_BIT, size == other.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap Target::Read() const {
    std::vector<Color32> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const auto row = [&](std::ptrdiff_t y) { return pixels.begin() + y * size.x; };
    // Turns a bottom-first picture over. Of five rows, 0 and 4 change places, then 1 and 3, and 2
    // stays.
    for (int y = 0; !TopFirst() && y < size.y / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    }
    for (Color32& pixel : pixels) {
        pixel.a = Color32().a;
    }
    return {size.x, size.y, std::move(pixels)};
}

} // namespace Engine::Gl
