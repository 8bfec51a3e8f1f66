/*
 * Runs the automatic combat of all registered units. One system-wide stream rebuilds a snapshot of
 * the units each frame and stores the search result in each living unit's target; a separate
 * stream per unit reads that target to shoot and to turn. Shots take bullets from the pool and
 * start a reload timer that blocks further shots. A loss sets the attack radii to zero, which lets
 * the search itself bring the fighting to an end.
 */
#include "gameplay/systems/CSUnitsInteraction.h"

#include "engine/content/Describe.h"
#include "engine/core/Time.h"
#include "engine/reactive/Streams.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "framework/managers/Managers.h"
#include "gameplay/components/CBulletInfo.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/systems/MBulletsPool.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"

namespace Vantoru::Corvane::Systems {

using Components::CCrowdInfo;
using Components::CUnitInfo;
using namespace Pellworth::AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

/// A boosted crowd reloads in this share of the time.
constexpr float BoostedReloadDivisor = 3;

} // namespace

ENGINE_DESCRIBE(CSUnitsInteraction, OnEntitySystem, "Vantoru.Corvane.Systems.CSUnitsInteraction") {
    type.Attribute(Ombrix::Core::RegisterAutomatically{});
}

Task<> CSUnitsInteraction::OnSystemEnable() {
    _core = (co_await ResolveAsync<MConfig>())->Core();
    _world = co_await ResolveAsync<MWorld>();
    _game = co_await ResolveAsync<MGame>();
    _bulletsPool = co_await ResolveAsync<Pellworth::MBulletsPool>();
    _game->LoseConditionReached
        .Subscribe([this] {
            for (const UnitHandle unit : AffectedComponents()) {
                // The search accepts only distances below the radius, so a radius of zero finds
                // nobody. The next search then clears the targets of living units, and both
                // attacking and turning stop for them.
                unit->attackRadius = 0;
            }
        })
        .AddTo(LifetimeDisposables);
    Streams::EveryFrame().Subscribe([this] { HandleSearchEnemies(); }).AddTo(LifetimeDisposables);
}

void CSUnitsInteraction::OnComponentRegistered(UnitHandle unit) {
    Streams::EveryFrame()
        .Subscribe([this, unit] {
            if (unit) {
                // The shot is judged on the aim as it stands before this frame's turn; a unit that
                // comes to face its target now can fire on a later frame at the earliest.
                HandleAttack(unit);
                HandleRotations(unit);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(unit->LifetimeDisposables);
    if (const auto effect = _core->FxPref()) {
        unit->deathFx = Instantiate(effect, Handle<Transform>(unit->GetTransform()));
        const Color colour = unit->crowd ? unit->crowd->crowdColors.deathFxColor : Colors::White;
        // The tint has to reach switched-off particle systems too, hence the inclusion of inactive
        // children.
        unit->deathFx->Owner().ForEachComponentInChildren<ParticleSystem>(
            [&](Handle<ParticleSystem> system) { system->SetStartColor(colour); }, Include::Inactive);
    }
}

void CSUnitsInteraction::HandleSearchEnemies() {
    // The units are copied so that one index means the same unit in _units, _seekers and _targets
    // throughout the pass. The vectors are members so that their storage is reused from frame to
    // frame.
    _units.assign(AffectedComponents().begin(), AffectedComponents().end());
    _seekers.clear();
    for (const UnitHandle& handle : _units) {
        const CUnitInfo& unit = *handle;
        _seekers.push_back({
            .position = unit.GetTransform().Position(),
            .crowd = unit.crowd.Id().slot,
            .attackRadius = unit.attackRadius,
            .alive = unit.Health.Value() > 0,
        });
    }
    _search.Find(_seekers, _targets);
    for (std::size_t i = 0; i < _units.size(); ++i) {
        // Units that were dead in the snapshot keep the target they had; only living ones are
        // given a new one or have it cleared.
        if (!_seekers[i].alive) {
            continue;
        }
        const int target = _targets[i];
        CUnitInfo& unit = *_units[i];
        // The search returns a position in the list, which is turned back into a handle here. No
        // enemy in range gives an empty handle, and that is what the attack and rotation steps
        // test for.
        unit.target = target == TargetSearch::None ? UnitHandle() : _units[static_cast<std::size_t>(target)];
        if (unit.target) {
            unit.target->distance =
                TargetSearch::Distance(_seekers[i].position, unit.target->GetTransform().Position());
        }
    }
}

void CSUnitsInteraction::HandleRotations(const UnitHandle& unit) const {
    if (!unit->target) {
        return;
    }
    Transform& aim = unit->AimingTransform();
    const Vec3 toTarget = Math::Normalized(unit->target->GetTransform().Position() - aim.Position());
    const Quat wanted = Math::LookRotation(toTarget, aim.Rotation());
    // Scaling by the frame time makes the turning rate independent of the frame rate. A speed of
    // 180 with a frame of 0.02 seconds allows a step of at most 3.6.
    aim.SetRotation(Math::RotateTowards(aim.Rotation(), wanted, _core->RotationSpeed() * Time::Delta()));
}

void CSUnitsInteraction::HandleAttack(const UnitHandle& unit) {
    if (!unit->target || unit->isReloading || !unit->IsFacingRight()) {
        return;
    }
    const Handle<CCrowdInfo> crowd = unit->crowd;
    // The boost is sampled once per shot and decides both the fire effect and the length of this
    // reload; a boost that starts or ends meanwhile counts from the next shot.
    const bool boosted = crowd && crowd->boostTime > 0;
    const auto bullet = _bulletsPool->GetBullet();
    // A reused bullet comes back with the state of its last flight, so position, direction and
    // owner are written for every shot.
    bullet->GetTransform().SetPosition(unit->spawnPoint ? unit->spawnPoint->Position()
                                                        : unit->GetTransform().Position());
    bullet->direction = Math::Normalized(unit->target->GetTransform().Position() - unit->GetTransform().Position());
    bullet->ownerCrowd = crowd;
    if (bullet->mesh && crowd) {
        bullet->mesh->SetSharedMaterial(crowd->crowdColors.unitMaterial);
    }
    if (unit->shootFx) {
        unit->shootFx->Play();
    }
    if (boosted && bullet->fire) {
        bullet->fire->Play();
    }
    // While this is set the method returns at its first check, so a unit has no more than one
    // reload timer pending.
    unit->isReloading = true;
    // A reload time of 0.9 becomes 0.3 for a boosted crowd.
    const float reload = boosted ? unit->reloadTime / BoostedReloadDivisor : unit->reloadTime;
    // Held by the system alone, so that it also ends for a unit that died meanwhile; a destroyed unit is skipped.
    Streams::Timer(reload)
        .Subscribe([unit] {
            if (unit) {
                unit->isReloading = false;
            }
        })
        .AddTo(LifetimeDisposables);
}

} // namespace Vantoru::Corvane::Systems
