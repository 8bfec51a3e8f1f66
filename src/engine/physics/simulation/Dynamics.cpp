/*
 * Runs the physics step for the dynamic bodies and keeps Bullet's world down to what they can
 * touch. Each body first reports the space it may reach; the solid colliders found there become
 * obstacles, then Bullet steps once and the bodies take their results. Obstacles live on between
 * steps for as long as their collider stays in reach with the same shape and layer.
 */
#include "engine/physics/simulation/Dynamics.h"

#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/physics/simulation/BoxSweep.h"
#include "engine/physics/simulation/BulletWorld.h"
#include "engine/physics/simulation/DynamicBody.h"
#include "engine/physics/simulation/Obstacle.h"

namespace Engine {

Dynamics& Dynamics::Current() {
    return RunState<Dynamics>();
}

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    if (!_bullet) {
        _bullet = std::make_unique<BulletWorld>();
    }
    _bodies.Add(body, std::make_unique<DynamicBody>(_bullet->world, body));
}

void Dynamics::Remove(RigidBody& body) {
    // Destroying the DynamicBody is what takes it out of Bullet's world.
    _bodies.At(body).reset();
    _bodies.Remove(body);
}

void Dynamics::Step() {
    if (_bodies.empty()) {
        _obstacles.clear();
    } else {
        Simulate();
    }
    ++_stepNumber;
}

void Dynamics::Interpolate() {
    AdoptOutsideMoves();
    for (const auto& [source, body] : _bodies) {
        body->ShowInterpolated(Time::PhysicsStepFraction());
    }
}

void Dynamics::Simulate() {
    AdoptOutsideMoves();
    for (const auto& [source, body] : _bodies) {
        // Interpolation may have left the transforms between two steps, and the colliders are
        // placed from them in BeginStep.
        body->ShowLatest();
    }
    PlaceObstacles(BeginStep());
    // With 0 as the maximum of substeps, Bullet takes a single step of exactly this length.
    _bullet->world.stepSimulation(Time::PhysicsStepLength, 0);
    for (const auto& [source, body] : _bodies) {
        body->EndStep();
    }
}

Dynamics::Colliders Dynamics::BeginStep() {
    BoxSweep<DynamicBody> reaches;
    LayerMask layers;
    for (const auto& [source, body] : _bodies) {
        reaches.Add(body->BeginStep(), *body);
        layers.bits |= body->CollidingLayers().bits;
    }

    BoxSweep<PlacedCollider> solids;
    for (const PlacedCollider& placed : ColliderSet::Current().All()) {
        // Colliders of dynamic bodies are already in those bodies' compound shapes; as obstacles
        // they would collide with their own body.
        if (!placed.trigger && layers.Contains(placed.layer) && !_bodies.Contains(placed.collider->Body())) {
            solids.Add(placed.volume.Bounds(), placed);
        }
    }

    Colliders inReach;
    // Keyed by serial, a collider within reach of several bodies is entered once.
    reaches.ForEachOverlap(solids,
                           [&](const DynamicBody&, const PlacedCollider& placed) { inReach[placed.serial] = &placed; });
    return inReach;
}

void Dynamics::PlaceObstacles(const Colliders& colliders) {
    std::erase_if(_obstacles, [&](const auto& entry) {
        const auto found = colliders.find(entry.first);
        // An obstacle with an outdated shape or layer is dropped here and made anew below.
        return found == colliders.end() || !entry.second->StandsFor(*found->second);
    });
    for (const auto& [serial, placed] : colliders) {
        std::unique_ptr<Obstacle>& obstacle = _obstacles[serial];
        if (!obstacle) {
            obstacle = std::make_unique<Obstacle>(_bullet->world, *placed);
        }
        obstacle->Follow(*placed, _stepNumber);
    }
}

// A pass of its own: showing one body moves those further down its tree.
void Dynamics::AdoptOutsideMoves() {
    for (const auto& [source, body] : _bodies) {
        body->AdoptOutsideMoves();
    }
}

} // namespace Engine
