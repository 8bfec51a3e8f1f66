/*
 * Holds what a body is told between physics steps and enters it in the current `Dynamics` while it
 * is enabled and not kinematic. Forces add up in `_force` and `_torque`, and only on such a body.
 * Moves set the transform at once and note the step they belong to.
 */
#include "engine/physics/RigidBody.h"

#include "engine/content/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Dynamics.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

/// The box round the body's solid colliders; just its position when it has none.
Aabb SolidBounds(const RigidBody& body) {
    // Starts without a box, since joining onto a default one would stretch the bounds to the
    // world's origin.
    std::optional<Aabb> bounds;
    for (const PlacedCollider* part : ColliderSet::Current().SolidPartsOf(body)) {
        bounds = part->volume.Bounds().Joined(bounds.value_or(part->volume.Bounds()));
    }
    const Vec3 position = body.GetTransform().Position();
    return bounds.value_or(Aabb{position, position});
}

} // namespace

ENGINE_DESCRIBE(RigidBody, Component, "Engine.RigidBody") {
    type.Attribute(OnePerObject{});
    type.Field("kinematic", &RigidBody::_kinematic);
    type.Field("mass", &RigidBody::_mass);
    type.Field("gravity", &RigidBody::_gravity);
    type.Field("damping", &RigidBody::_damping);
    type.Field("spinDamping", &RigidBody::_spinDamping);
    type.Field("friction", &RigidBody::_friction);
    type.Field("bounciness", &RigidBody::_bounciness);
    type.Field("detectsCollisions", &RigidBody::_detectsCollisions);
    type.Field("interpolates", &RigidBody::_interpolates);
    type.Field("lockedPosition", &RigidBody::_lockedPosition);
    type.Field("lockedRotation", &RigidBody::_lockedRotation);
}

void RigidBody::AddForce(Vec3 force) {
    if (IsSimulated()) {
        _force += force;
    }
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float lift) {
    const Aabb bounds = SolidBounds(*this);
    const float distance = glm::distance(bounds.Nearest(center), center);
    // Leaving here also keeps a radius of 0 from reaching the division below, because the distance
    // is at least 0.
    if (!IsSimulated() || distance >= radius) {
        return;
    }
    // Only the direction and the spin use the lowered origin; the fading uses the real centre.
    const Vec3 origin = center - Axis::Up * lift;
    // The push fades evenly with distance: 1 unit away with a radius of 4, three quarters of the
    // force remain.
    const Vec3 push = Math::Normalized(bounds.Center() - origin) * force * (1 - distance / radius);
    _force += push;
    // The push acts at the point of the box nearest the lowered origin, and its arm from the box's
    // centre gives the spin. A body without solid colliders has a box of no size, so the arm and
    // the torque are zero.
    _torque += glm::cross(bounds.Nearest(origin) - bounds.Center(), push);
}

void RigidBody::MoveTo(Vec3 position) {
    GetTransform().SetPosition(position);
    NoteMove();
}

void RigidBody::TurnTo(Quat rotation) {
    GetTransform().SetRotation(rotation);
    NoteMove();
}

void RigidBody::SetDetectsCollisions(bool detects) {
    // Must be set before the loop, as `RefreshPresence` reads it back. A collider below a nested
    // body still follows that nearer body.
    _detectsCollisions = detects;
    for (const Handle<Collider> collider : Owner().GetComponentsInChildren<Collider>()) {
        collider->RefreshPresence();
    }
}

void RigidBody::Validate() {
    if (_mass <= 0) {
        throw ContentError("expected a \"mass\" above 0");
    }
}

void RigidBody::WhenEnabled() {
    if (!_kinematic) {
        Dynamics::Current().Add(*this);
    }
}

void RigidBody::WhenDisabled() {
    if (!_kinematic) {
        Dynamics::Current().Remove(*this);
        // Clears what was gathered, or old forces and speed would carry over to when the body is
        // enabled again.
        _velocity = _force = _torque = Vec3(0);
    }
}

void RigidBody::NoteMove() {
    // Stamps the move with the current step number, which ties its speed to one step rather than
    // to all later ones.
    _movingInStep = Dynamics::Current().StepNumber();
}

} // namespace Engine
