/*
 * Builds upright rectangles from a world corner and a size and lets Rect decide the overlap, so a
 * turned transform is still treated as unturned.
 */
#include "framework/extensions/scene/RectTransformExtension.h"

namespace Tarnwick::Common::Extensions::RectTransformExtension {

namespace {

Rect At(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

Rect Unscaled(const RectTransform& rt) {
    return At(rt.WorldCorners()[0], rt.Size());
}

} // namespace

bool CheckOverlap(const RectTransform& source, const RectTransform& target) {
    return Unscaled(source).Overlaps(Unscaled(target));
}

bool CheckCenterOverlap(const RectTransform& source, const RectTransform& target) {
    return At(source.Position(), Vec2(1)).Overlaps(Unscaled(target));
}

Rect GetWorldRect(const RectTransform& rt, Vec2 scale) {
    const std::array<Vec3, 4> corners = rt.WorldCorners();
    // Corner 2 lies diagonally opposite corner 0: corners (2, 1) and (6, 4) with a scale of 0.5
    // give the size (2, 1.5), still placed at (2, 1).
    return At(corners[0], scale * Vec2(corners[2] - corners[0]));
}

} // namespace Tarnwick::Common::Extensions::RectTransformExtension
