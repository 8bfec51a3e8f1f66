/*
 * Moves each registered bullet with a frame stream and turns its trigger contacts into damage;
 * both streams are tied to the bullet's lifetime and the system's. A bullet goes back to the pool
 * simply by having its object deactivated, after a hit or in one of two sweeps. The end of a round
 * sweeps the registered bullets, while a level reload sweeps the pool's own list. HandleMovement
 * reads the config that OnSystemEnable resolves first.
 */
#include "gameplay/systems/CSBulletsController.h"

#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/Streams.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "framework/managers/Managers.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/systems/MBulletsPool.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"

namespace Vantoru::Corvane::Systems {

using Components::CUnitInfo;
using namespace Pellworth::AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(CSBulletsController, OnEntitySystem, "Vantoru.Corvane.Systems.CSBulletsController") {
    type.Attribute(Ombrix::Core::RegisterAutomatically{});
}

Task<> CSBulletsController::OnSystemEnable() {
    _core = (co_await ResolveAsync<MConfig>())->Core();
    _unitLayer = Layers::Index("Unit");
    _game = co_await ResolveAsync<MGame>();
    _game->LoseConditionReached
        .Subscribe([this] {
            // Only the colliders go off, so the bullets fly on without hitting another unit;
            // OnComponentRegistered turns the collider on again when a bullet registers.
            for (const BulletHandle bullet : AffectedComponents()) {
                if (const auto collider = bullet->GetComponent<Collider>()) {
                    collider->SetEnabled(false);
                }
            }
        })
        .AddTo(LifetimeDisposables);
    _game->OnRoundFinished.Subscribe([this](bool) { ReturnAll(); }).AddTo(LifetimeDisposables);
    // Bullets fired after the round finished, on the way back to the lobby, would fly on into the next level: the
    // old level's units may still fire in the frame of the load, so the pool is swept again in the frame after it.
    _pool = co_await ResolveAsync<Pellworth::MBulletsPool>();
    const auto world = co_await ResolveAsync<MWorld>();
    world->LevelReloading
        .Subscribe([this] {
            FreeThePool();
            Streams::EveryFrame().First().Subscribe([this] { FreeThePool(); }).AddTo(LifetimeDisposables);
        })
        .AddTo(LifetimeDisposables);
}

void CSBulletsController::FreeThePool() const {
    // Inactive bullets count as already returned and are skipped, as are handles whose bullet is
    // gone.
    for (const BulletHandle bullet : _pool->Bullets()) {
        if (bullet && bullet->Owner().ActiveSelf()) {
            ReturnBulletToPool(bullet);
        }
    }
}

void CSBulletsController::ReturnAll() {
    // The loop walks a copy, so a bullet that leaves the registered set on deactivation cannot
    // disturb the iteration.
    for (const BulletHandle bullet : AffectedComponents().ToVector()) {
        if (bullet) {
            ReturnBulletToPool(bullet);
        }
    }
}

void CSBulletsController::OnComponentRegistered(BulletHandle bullet) {
    HandleMovement(bullet);
    HandleCollision(bullet);
    if (const auto collider = bullet->GetComponent<Collider>()) {
        collider->SetEnabled(true);
    }
}

void CSBulletsController::HandleMovement(const BulletHandle& bullet) {
    // The speed is read once per registration, so a changed setting reaches only bullets that
    // register later.
    const float speed = _core->BulletSpeed();
    Streams::EveryFrame()
        .Subscribe([bullet, speed] {
            if (bullet) {
                // The direction is read every frame and not normalised, so its length scales the
                // speed: with speed 10, a frame of 0.02 s and direction (0, 2, 0), the bullet
                // moves 0.4 units.
                bullet->GetTransform().Translate(bullet->direction * Time::Delta() * speed);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(bullet->LifetimeDisposables);
}

void CSBulletsController::HandleCollision(const BulletHandle& bullet) {
    Physics::TriggerEntered(bullet->Owner())
        .Subscribe([this, bullet](const Handle<Collider>& other) {
            // The layer test comes before the component lookup, so other objects are ignored
            // silently and only a Unit-layer object without the component is logged.
            if (!bullet || !other || other->Owner().Layer() != _unitLayer) {
                return;
            }
            const auto unit = other->GetComponent<CUnitInfo>();
            if (!unit) {
                Log::Error("No unit component on crowd Unit layer object: {}", other->Owner().Name());
                return;
            }
            if (unit->crowd != bullet->ownerCrowd) {
                // Lowering the health is all that is needed here: CSCrowd watches the value and
                // removes the unit from its crowd at zero.
                unit->Health.SetValue(unit->Health.Value() - 1);
                ReturnBulletToPool(bullet);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(bullet->LifetimeDisposables);
}

void CSBulletsController::ReturnBulletToPool(const BulletHandle& bullet) {
    bullet->Owner().SetActive(false);
}

} // namespace Vantoru::Corvane::Systems
