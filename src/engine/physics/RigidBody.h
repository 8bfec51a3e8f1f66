#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Some of the world's axes. Authored as `{"x": true, "z": true}`.
struct AxisSet {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr AxisSet All() { return {true, true, true}; }
    bool operator==(const AxisSet&) const = default;

    void Fields(auto& field) {
        field("x", x);
        field("y", y);
        field("z", z);
    }
};

/// Makes one body of the colliders in its object's tree. A dynamic body is moved by the simulation, and setting its
/// transform puts it somewhere else. A kinematic one goes only where it is told.
class RigidBody : public Component {
    ENGINE_TYPE(RigidBody);

public:
    /// Units per second.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

    /// Acts during the next physics step only.
    void AddForce(Vec3 force);
    /// A force away from `center` that fades to nothing at `radius`. It seems to come from `lift` units further down,
    /// which throws the body upwards and sets it spinning.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0);

    /// Unlike setting the transform, these give a kinematic body the speed of its move, so that it shoves and drags
    /// what it meets.
    void MoveTo(Vec3 position);
    void TurnTo(Quat rotation);

    /// While off, its colliders touch nothing and are found by nothing.
    bool DetectsCollisions() const { return _detectsCollisions; }
    void SetDetectsCollisions(bool detects);

    /// Shows a dynamic body between its last two physics steps, so that it moves smoothly at any frame rate.
    bool Interpolates() const { return _interpolates; }
    void SetInterpolates(bool interpolates) { _interpolates = interpolates; }

    /// The axes about which the simulation does not turn it.
    void SetLockedRotation(AxisSet axes) { _lockedRotation = axes; }

private:
    friend class DynamicBody;
    friend class Obstacle;

    void Validate() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool IsSimulated() const { return !_kinematic && IsActiveAndEnabled(); }
    void NoteMove();

    bool _kinematic = false;
    float _mass = 1;
    bool _gravity = true;
    /// The share of its speed, and of its spin, that it loses in a second.
    float _damping = 0;
    float _spinDamping = 0.05F;
    float _friction = 0.6F;
    float _bounciness = 0;
    bool _detectsCollisions = true;
    bool _interpolates = false;
    AxisSet _lockedPosition;
    AxisSet _lockedRotation;

    Vec3 _velocity{0};
    Vec3 _force{0};
    Vec3 _torque{0};
    /// The physics step that its last `MoveTo` or `TurnTo` leads up to.
    std::int64_t _movingInStep = -1;
};

} // namespace Engine
