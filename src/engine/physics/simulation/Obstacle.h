#pragma once

#include "engine/physics/simulation/ColliderSet.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Engine {

/// Stands in Bullet's world for a solid collider that the simulation does not move.
class Obstacle {
public:
    Obstacle(btDynamicsWorld& world, const PlacedCollider& placed);
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;
    ~Obstacle();

    /// False once the collider has another size or layer.
    bool StandsFor(const PlacedCollider& placed) const;
    void Follow(const PlacedCollider& placed, std::int64_t stepNumber);

private:
    btDynamicsWorld& _world;
    std::shared_ptr<btConvexShape> _shape;
    int _layer;
    btRigidBody _body;
};

} // namespace Engine
