/*
 * Keeps a collider's place in the current `ColliderSet` up to date. Enabling, disabling and a
 * body's `SetDetectsCollisions` all end in `RefreshPresence`, which works out the answer afresh
 * instead of tracking changes.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Describe.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/ColliderSet.h"

namespace Engine {

ENGINE_DESCRIBE(Collider, Behaviour, "Engine.Collider") {
    type.Field("trigger", &Collider::_trigger);
    type.Field("center", &Collider::_center);
}

Handle<RigidBody> Collider::Body() const {
    return Owner().GetComponentInParent<RigidBody>();
}

void Collider::RefreshPresence() {
    const RigidBody* body = IsActiveAndEnabled() ? Body().Get() : nullptr;
    // A collider without a body counts as detecting; one with a body follows that body's switch.
    if (IsActiveAndEnabled() && (!body || body->DetectsCollisions())) {
        ColliderSet::Current().Add(*this);
    } else {
        ColliderSet::Current().Remove(*this);
    }
}

} // namespace Engine
