#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/physics/simulation/ColliderSet.h"

#include <map>

namespace Engine {

struct BulletWorld;
class DynamicBody;
class Obstacle;

/// Moves the dynamic bodies. Bullet's world holds only them and the solid colliders within their reach, because it
/// pays for every object in every step, and for every removal with a walk over all objects and pairs.
class Dynamics {
public:
    static Dynamics& Current();
    Dynamics();
    ~Dynamics();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// Of the step that comes next.
    std::int64_t StepNumber() const { return _stepNumber; }
    void Step();
    void Interpolate();

private:
    /// By serial.
    using Colliders = std::map<std::uint64_t, const PlacedCollider*>;

    void Simulate();
    /// Begins the step of every body, and returns what they may run into.
    Colliders BeginStep();
    void PlaceObstacles(const Colliders& colliders);
    void AdoptOutsideMoves();

    /// Made for the first body.
    std::unique_ptr<BulletWorld> _bullet;
    OrderedMap<Handle<RigidBody>, std::unique_ptr<DynamicBody>> _bodies;
    /// By the serial of the collider.
    std::map<std::uint64_t, std::unique_ptr<Obstacle>> _obstacles;
    std::int64_t _stepNumber = 0;
};

} // namespace Engine
