#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "framework/ecs/EntityComponent.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Renderer;
} // namespace Engine

namespace Vantoru::Corvane::Components {

class CCrowdInfo;

/// An armed body on the arena: a member of a crowd, or a turret.
class CUnitInfo : public Ombrix::Core::EntityComponent<CUnitInfo> {
    ENGINE_TYPE(CUnitInfo);

public:
    /// Hit points; at 0 or below the unit is dead.
    ReactiveProperty<int> Health{0};
    /// Wears the crowd's unit material.
    Handle<Renderer> decoratedMesh;
    /// Must be known by the time the unit registers.
    Handle<CCrowdInfo> crowd;
    /// The muzzle: bullets start at its world position.
    Handle<Transform> spawnPoint;
    /// From a shot until its reload ends.
    bool isReloading = false;
    /// Targeting range, units; 0 after a loss.
    float attackRadius = 0;
    /// Seconds between shots.
    float reloadTime = 1;
    Handle<CUnitInfo> target;
    /// The running move to its place in the ring.
    Tween tween;
    /// Runs the bool "IsRunning" and the trigger "Win".
    Handle<Animator> anim;
    /// What turns to aim, such as a turret's head; the whole unit when unset.
    Handle<Transform> rotatePart;
    /// Made when the unit registers.
    Handle<ParticleSystem> deathFx;
    /// Played at each shot; optional.
    Handle<ParticleSystem> shootFx;
    /// Posed for the victory salvo.
    Handle<Transform> weapon;
    /// Units from the last seeker, in the search's order, that took this unit as its target this frame; left as it
    /// was on a unit that no seeker took. Nothing reads it.
    float distance = 0;

    /// Whether the aiming part looks within about 16° of the target. Only while `target` is set.
    bool IsFacingRight() const;
    /// The part that turns to aim.
    Transform& AimingTransform() const;
};

} // namespace Vantoru::Corvane::Components
