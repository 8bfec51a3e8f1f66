#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Extensions::RectTransformExtension {

/// Compares rectangles of their unscaled local sizes, placed at their bottom left world corners.
bool CheckOverlap(const RectTransform& source, const RectTransform& target);
/// The same with a 1 × 1 rectangle at the source's position.
bool CheckCenterOverlap(const RectTransform& source, const RectTransform& target);

/// At its bottom left world corner, with its world size times `scale`.
Rect GetWorldRect(const RectTransform& rt, Vec2 scale);

} // namespace Tarnwick::Common::Extensions::RectTransformExtension
