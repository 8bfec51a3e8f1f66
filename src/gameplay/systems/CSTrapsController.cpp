/*
 * Gives each registered trap its two behaviours: a trigger subscription on the moving part that
 * sets the health of a touching unit to zero, and looping tweens that move the same part. A trap
 * without a moving part gets neither. The unit layer index is looked up on enabling and is what
 * the trigger handler filters by.
 */
#include "gameplay/systems/CSTrapsController.h"

#include "engine/content/Describe.h"
#include "engine/physics/BodyTweens.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "gameplay/components/CUnitInfo.h"

namespace Vantoru::Corvane::Systems {

using Components::CUnitInfo;
using Components::TrapType;

namespace {

/// Seconds of one spin.
constexpr float SpinSeconds = 1;
/// Seconds of one way of a sweep.
constexpr float SweepSeconds = 2;

} // namespace

ENGINE_DESCRIBE(CSTrapsController, OnEntitySystem, "Vantoru.Corvane.Systems.CSTrapsController") {
    type.Attribute(Ombrix::Core::RegisterAutomatically{});
}

Task<> CSTrapsController::OnSystemEnable() {
    _unitLayer = Layers::Index("Unit");
    co_return;
}

void CSTrapsController::OnComponentRegistered(TrapHandle trap) {
    HandleTrapCollision(trap);
    HandleTrapWorkMode(trap);
}

void CSTrapsController::HandleTrapCollision(const TrapHandle& trap) {
    if (!trap->movingPart) {
        return;
    }
    Physics::TriggerEntered(trap->movingPart->Owner())
        .Subscribe([this](const Handle<Collider>& other) {
            // The layer comparison rejects other colliders before the component lookup.
            if (!other || other->Owner().Layer() != _unitLayer) {
                return;
            }
            const auto unit = other->GetComponent<CUnitInfo>();
            // A unit already at zero is left alone, so a repeated contact doesn't write its health
            // again.
            if (unit && unit->Health.Value() > 0) {
                unit->Health.SetValue(0);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(trap->LifetimeDisposables);
}

void CSTrapsController::HandleTrapWorkMode(const TrapHandle& trap) {
    const Handle<RigidBody> part = trap->movingPart;
    if (!part) {
        return;
    }
    switch (trap->trapType) {
    case TrapType::Rotating:
        // Incremental loops carry on from where the last one ended, so the turn adds up: a
        // rotateSpeed of 90 makes a full turn in four one-second loops.
        Tweens::Rotate(part, {0, trap->rotateSpeed, 0}, SpinSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever, LoopType::Incremental);
        break;
    case TrapType::MovingAndRotating:
        // The end point's x is read once, here; moving the end point later doesn't change the
        // sweep. Out and back take two seconds each, and a trap without an end point only spins.
        if (trap->endPoint) {
            Tweens::MoveX(part, trap->endPoint->Position().x, SweepSeconds)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::Forever, LoopType::Yoyo);
        }
        // Restart begins each loop from the same starting rotation instead of adding up as in the
        // case above.
        Tweens::Rotate(part, {0, 0, -trap->rotateSpeed}, SpinSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever, LoopType::Restart);
        break;
    }
}

} // namespace Vantoru::Corvane::Systems
