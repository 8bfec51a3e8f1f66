#include "engine/physics/CharacterController.h"

#include "engine/content/Describe.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/simulation/ColliderSet.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

/// The upward share of the normal of a 45° slope; anything steeper is a wall.
constexpr float SteepestFloor = 0.7F;
constexpr float MostStrides = 1000;

} // namespace

ENGINE_DESCRIBE(CharacterController, CapsuleCollider, "Engine.CharacterController") {}

void CharacterController::Move(Vec3 offset) {
    Transform& transform = GetTransform();
    // No stride is long enough to carry the capsule's axis into an obstacle, where there is no telling the way out.
    const float longestStride = std::max(ScaledShape(glm::abs(transform.WorldScale())).halfSize.x / 2, Math::Epsilon);
    const float strides = Math::Clamp(std::ceil(glm::length(offset) / longestStride), 1.0F, MostStrides);

    _grounded = false;
    for (int i = 0; i < static_cast<int>(strides); ++i) {
        transform.SetPosition(transform.Position() + offset / strides);
        LeaveObstacles();
    }
}

void CharacterController::LeaveObstacles() {
    ColliderSet& colliders = ColliderSet::Current();
    const PlacedCollider* self = colliders.Find(*this);
    if (!self) {
        return;
    }
    Transform& transform = GetTransform();
    const LayerMask layers = PhysicsSettings::Current().CollidingLayers(self->layer);
    for (const PlacedCollider* other : colliders.Overlapping(self->volume, layers)) {
        if (other->trigger || other->collider->GetTransform().IsWithin(transform)) {
            continue;
        }
        const Vec3 push = colliders.Find(*this)->volume.WayOutOf(other->volume);
        transform.SetPosition(transform.Position() + push);
        _grounded |= Math::Normalized(push).y > SteepestFloor;
    }
}

} // namespace Engine
