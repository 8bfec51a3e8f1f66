#include "engine/physics/simulation/Obstacle.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

Obstacle::Obstacle(btDynamicsWorld& world, const PlacedCollider& placed)
    : _world(world), _shape(placed.volume.Shape()), _layer(placed.layer), _body(0, nullptr, _shape.get()) {
    _body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    _body.setActivationState(DISABLE_DEACTIVATION);
    // Bullet multiplies the values of both sides, so these leave it to the dynamic one.
    _body.setFriction(1);
    _body.setRestitution(1);
    _body.setWorldTransform(placed.volume.Pose());
    _world.addRigidBody(&_body, static_cast<int>(LayerMask::Of(_layer).bits),
                        static_cast<int>(PhysicsSettings::Current().CollidingLayers(_layer).bits));
}

Obstacle::~Obstacle() {
    _world.removeRigidBody(&_body);
}

bool Obstacle::StandsFor(const PlacedCollider& placed) const {
    return placed.volume.Shape() == _shape && placed.layer == _layer;
}

void Obstacle::Follow(const PlacedCollider& placed, std::int64_t stepNumber) {
    // Bullet takes a kinematic body's speed from the way between these two poses.
    const Handle<RigidBody> body = placed.collider->Body();
    const bool moving = body && body->_movingInStep == stepNumber;
    _body.setInterpolationWorldTransform(moving ? _body.getWorldTransform() : placed.volume.Pose());
    _body.setWorldTransform(placed.volume.Pose());
}

} // namespace Engine
