/*
 * Fits the screen into the drawable, and maps positions back through that same rectangle.
 */
#include "engine/platform/Display.h"

#include <algorithm>

namespace Engine {

Rect Display::Letterbox() const {
    const Vec2 screen = ScreenSize();
    const Vec2 drawable = DrawableSize();
    // The smaller ratio fits both ways: a 900x1600 screen in an 1800x1600 drawable gets scale 1
    // and bars of 450 pixels left and right.
    const float scale = std::min(drawable.x / screen.x, drawable.y / screen.y);
    // At least one pixel each way, because `DrawableToScreen` divides by this size.
    const Vec2 size = glm::max(glm::round(screen * scale), 1.0F);
    const Vec2 corner = glm::floor((drawable - size) / 2.0F);
    return Rect::FromCorners(corner, corner + size);
}

Vec2 Display::DrawableToScreen(Vec2 position) const {
    const Rect picture = Letterbox();
    return (position - picture.Min()) * Vec2(ScreenSize()) / picture.Size();
}

} // namespace Engine
