/*
 * Places an arrow just inside its parent's border, on the line from a centre point to a target,
 * and turns it along that line. SetPointer first settles visibility, then works in the parent's
 * coordinates with the origin in the middle, trying the left or right side before the top or
 * bottom.
 */
#include "gameplay/views/PointerArrow.h"

#include "engine/content/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

#include <cmath>

namespace Vantoru::Pellworth {

namespace {

constexpr float ArrowAlpha = 0.8F;
constexpr float DegreesPerRadian = 57.29578F;
constexpr float ShortestDirection = 1e-15F;

float SignOf(float value) {
    return value >= 0 ? 1.0F : -1.0F;
}

} // namespace

ENGINE_DESCRIBE(PointerArrow, Behaviour, "Vantoru.Pellworth.PointerArrow") {
    type.Field("_rotatingPart", &PointerArrow::_rotatingPart);
    type.Field("_pointerHolder", &PointerArrow::_pointerHolder);
}

void PointerArrow::WhenCreated() {
    _rectTransform = GetComponent<RectTransform>();
}

void PointerArrow::WhenEnabled() {
    if (_pointerHolder) {
        _pointerHolder->SetActive(false);
    }
    // The flag has to match the hidden holder, since SetPointer touches the holder only when the
    // flag changes.
    _isActive = false;
}

void PointerArrow::SetColor(Color color) const {
    if (_rotatingPart) {
        if (const auto image = _rotatingPart->GetComponent<Image>()) {
            image->SetColor(color.WithAlpha(ArrowAlpha));
        }
    }
}

float PointerArrow::PointingAngle(Vec2 direction) {
    const float length = glm::length(direction);
    if (length < ShortestDirection) {
        return 0;
    }
    // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp.
    const float cosine = Math::Clamp(glm::dot(Vec2(0, -1), direction) / length, -1.0F, 1.0F);
    const float angle = std::acos(cosine) * DegreesPerRadian;
    // Right (1, 0) gives -270, the same turn as +90; left (-1, 0) gives -90.
    return direction.x > 0 ? -(360 - angle) : -angle;
}

void PointerArrow::SetPointer(bool active, Vec2 camViewPort, Vec2 targetViewportPos) {
    if (active != _isActive) {
        if (_pointerHolder) {
            _pointerHolder->SetActive(active);
        }
        _isActive = active;
    }
    if (!active || !_rectTransform) {
        return;
    }
    _parentRect = Handle<RectTransform>(GetTransform().Parent().As<RectTransform>());
    if (!_parentRect) {
        return;
    }
    const Vec2 parent = _parentRect->Size();
    const Vec2 own = _rectTransform->Size();
    // In a 1000 by 2000 parent, viewport (0.5, 0.45) becomes (0, -100).
    const Vec2 centre = camViewPort * parent - parent / 2.0F;
    const Vec2 target = targetViewportPos * parent - parent / 2.0F;
    // Exactly on the centre point there is no line to follow: the arrow stays where it was.
    if (centre == target) {
        return;
    }
    Vec2 place;
    const float sideX = target.x > centre.x ? parent.x / 2 : -parent.x / 2;
    const float insetX = sideX - SignOf(sideX) * own.x;
    const float lineY =
        target.x == centre.x
            ? std::numeric_limits<float>::infinity()
            : -(centre.x * target.y - centre.y * target.x + (centre.y - target.y) * insetX) / (target.x - centre.x);
    // With that centre and a 100 by 100 arrow, target (1000, 400) meets x = 400 at y = 100, within
    // 900, and stays at the side. Target (200, 1900) would reach y = 3900, so it goes to the top
    // at (100, 900).
    if (std::abs(lineY) > parent.y / 2 - own.y) {
        const float sideY = target.y > centre.y ? parent.y / 2 : -parent.y / 2;
        const float insetY = sideY - SignOf(sideY) * own.y;
        const float lineX =
            -(centre.y * target.x - centre.x * target.y + (centre.x - target.x) * insetY) / (target.y - centre.y);
        place = {lineX, insetY};
    } else {
        place = {insetX, lineY};
    }
    GetTransform().SetLocalPosition({place, 0});
    if (_rotatingPart) {
        // The turn is in the world's terms, whatever the arrow's parents do.
        _rotatingPart->SetEulerAngles({0, 0, PointingAngle(target - centre)});
    }
}

} // namespace Vantoru::Pellworth
