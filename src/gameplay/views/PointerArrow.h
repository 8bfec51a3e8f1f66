#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class RectTransform;
}

namespace Vantoru::Pellworth {

/// An arrow on the screen's border that points towards a crowd while that crowd is off screen.
class PointerArrow : public Behaviour {
    ENGINE_TYPE(PointerArrow);

public:
    /// The colour's own alpha is replaced by 0.8.
    void SetColor(Color color) const;
    /// Shows or hides the arrow; a shown one goes to the border where the line from `camViewPort` to
    /// `targetViewportPos` (viewport points) leaves it, and turns to point along that line.
    void SetPointer(bool active, Vec2 camViewPort, Vec2 targetViewportPos);

    /// Degrees about z of an arrow drawn pointing down, to point along `direction`; 0 for no direction.
    static float PointingAngle(Vec2 direction);

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    Handle<RectTransform> _rotatingPart;
    Handle<SceneObject> _pointerHolder;
    Handle<RectTransform> _rectTransform;
    Handle<RectTransform> _parentRect;
    bool _isActive = false;
};

} // namespace Vantoru::Pellworth
