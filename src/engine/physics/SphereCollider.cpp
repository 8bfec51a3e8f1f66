/*
 * Describes a sphere collider's authored radius, checks it and scales it evenly.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/content/Describe.h"

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(SphereCollider, Collider, "Engine.SphereCollider") {
    type.Field("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
    // A negative radius becomes 0 here, whereas an authored one is refused by `Validate`.
    _radius = std::max(radius, 0.0F);
    ShapeChanged();
}

void SphereCollider::Validate() {
    if (_radius < 0) {
        throw ContentError("expected a \"radius\" of 0 or more");
    }
}

ColliderShape SphereCollider::ScaledShape(Vec3 scale) const {
    // The largest scale wins: radius 0.5 at scale (2, 1, 3) gives 1.5.
    return {ColliderShape::Kind::Sphere, Vec3(_radius * std::max({scale.x, scale.y, scale.z}))};
}

} // namespace Engine
