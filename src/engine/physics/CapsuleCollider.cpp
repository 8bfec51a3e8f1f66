/*
 * Describes a capsule's authored radius and height, checks them and scales them to a world shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/content/Describe.h"

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(CapsuleCollider, Collider, "Engine.CapsuleCollider") {
    type.Field("radius", &CapsuleCollider::_radius);
    type.Field("height", &CapsuleCollider::_height);
}

ColliderShape CapsuleCollider::ScaledShape(Vec3 scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    // The half height never drops below the radius: radius 0.5 and height 2 at scale (3, 1, 1)
    // give 1.5 for both, which is a sphere.
    return {ColliderShape::Kind::Capsule, {radius, std::max(_height * scale.y / 2, radius), radius}};
}

void CapsuleCollider::Validate() {
    if (_radius <= 0 || _height <= 0) {
        throw ContentError("expected a \"radius\" and a \"height\" above 0");
    }
}

} // namespace Engine
