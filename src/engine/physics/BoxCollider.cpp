/*
 * Describes the box collider's authored size, rejects sizes that are not positive, and scales it
 * for the simulation.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(BoxCollider, Collider, "Engine.BoxCollider") {
    type.Field("size", &BoxCollider::_size);
}

void BoxCollider::Validate() {
    if (glm::any(glm::lessThanEqual(_size, Vec3(0)))) {
        throw ContentError("expected a \"size\" above 0 along every axis");
    }
}

ColliderShape BoxCollider::ScaledShape(Vec3 scale) const {
    // Shapes hold half sizes: an edge of 2 at scale 3 gives 3.
    return {ColliderShape::Kind::Box, _size * scale / 2.0F};
}

} // namespace Engine
