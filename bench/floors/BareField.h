#pragma once

#include "engine/core/Math.h"
#include "engine/physics/simulation/BulletWorld.h"

#include <deque>
#include <vector>

namespace Bench {

/// Standing units on a square, and as many shots, which fly straight and come back in at the opposite edge.
class Field {
public:
    Field(std::size_t count, float side);

    Engine::Vec3 MoveShot(std::size_t index) { return shots[index] = glm::mod(shots[index] + _ways[index], _side); }

    std::vector<Engine::Vec3> units;
    std::vector<Engine::Vec3> shots;

private:
    float _side;
    std::vector<Engine::Vec3> _ways;
};

/// A field's units and shots as bare Bullet collision objects that only report their overlaps: what a physics
/// step over them cannot go below.
class BareColliders {
public:
    BareColliders(const Field& field, float unitRadius, float unitHeight, float shotRadius);
    BareColliders(const BareColliders&) = delete;
    BareColliders& operator=(const BareColliders&) = delete;

    /// Moves every shot one step on and finds the overlaps.
    void Step(Field& field);

private:
    void Add(btCollisionObject& object, btCollisionShape& shape, Engine::Vec3 position, int group, int mask);

    btCapsuleShape _capsule;
    btSphereShape _sphere;
    std::deque<btCollisionObject> _units;
    std::deque<btCollisionObject> _shots;
    Engine::BulletWorld _bullet;
};

} // namespace Bench
