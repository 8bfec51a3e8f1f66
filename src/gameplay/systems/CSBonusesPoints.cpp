/*
 * Runs a bonus point from registration to pick-up and back. Registration hooks the point's
 * trigger, lists the point in the current level and prepares its label, hidden turret and take
 * effect. A touching crowd leads to PickUp, which hides the point, spends one from the level's
 * count for that bonus type and applies the bonus. ReloadSpawnPoint then waits out the cool-down
 * and shows the point again if the count and the number of crowds allow it. A turret bonus puts
 * that wait off until the turret has been destroyed.
 */
#include "gameplay/systems/CSBonusesPoints.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/reactive/Streams.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "framework/managers/Managers.h"
#include "gameplay/components/BonusConfig.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/components/CDestroyedTower.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/components/LevelData.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Vantoru::Corvane::Systems {

using Components::BonusType;
using Components::CCrowdInfo;
using Components::CUnitInfo;
using Tressel::Components::CDestroyedTower;
using namespace Pellworth::AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

constexpr Vec3 TakeEffectLift{0, 1.5F, 0};
/// The blast of a destroyed turret.
constexpr float BlastRadius = 3;
constexpr float BlastForce = 250;
constexpr float BlastLift = 3;
/// Seconds from the blast until the wreck's pieces fall through the ground, and from then until it is gone.
constexpr double WreckStandSeconds = 3;
constexpr double WreckFallSeconds = 2;

} // namespace

ENGINE_DESCRIBE(CSBonusesPoints, OnEntitySystem, "Vantoru.Corvane.Systems.CSBonusesPoints") {
    type.Attribute(Ombrix::Core::RegisterAutomatically{});
}

Task<> CSBonusesPoints::OnSystemEnable() {
    _core = (co_await ResolveAsync<MConfig>())->Core();
    _world = co_await ResolveAsync<MWorld>();
    _crowdLayer = Layers::Index("Crowd");
    _unitLayer = Layers::Index("Unit");
    _game = co_await ResolveAsync<MGame>();
}

// Null while no level is current.
Handle<Transform> CSBonusesPoints::BulletsContainer() const {
    const auto level = _world->CurrentLevel.Value();
    return level ? level->BulletsContainer() : Handle<Transform>();
}

void CSBonusesPoints::OnComponentRegistered(PointHandle point) {
    HandlePointsCollision(point);
    if (const auto level = _world->CurrentLevel.Value()) {
        level->ActivePointsList().push_back(point);
    }
    HandleDifferentBonuses(point);
    // A point that already has its effect keeps it, so registering again does not make a second
    // one.
    if (!point->takeEffect && _core->BonusTakeEffect()) {
        point->takeEffect = Instantiate(_core->BonusTakeEffect(), point->GetTransform().Position() + TakeEffectLift,
                                        Quat(), BulletsContainer());
    }
}

void CSBonusesPoints::OnComponentUnregistered(PointHandle point) {
    if (const auto level = _world->CurrentLevel.Value()) {
        std::erase(level->ActivePointsList(), point);
    }
}

void CSBonusesPoints::HandlePointsCollision(const PointHandle& spawnPoint) {
    // The subscription is held by the system and by the point, so it ends with whichever goes
    // first. The handler still checks its handles, since either object may be gone when the event
    // arrives.
    Physics::TriggerEntered(spawnPoint->Owner())
        .Subscribe([this, spawnPoint](const Handle<Collider>& other) {
            if (!spawnPoint || !other || other->Owner().Layer() != _crowdLayer) {
                return;
            }
            if (const auto crowd = other->GetComponent<CCrowdInfo>()) {
                PickUp(spawnPoint, crowd);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(spawnPoint->LifetimeDisposables);
}

void CSBonusesPoints::HandleDifferentBonuses(const PointHandle& point) const {
    if (!point->bonus) {
        return;
    }
    const int amount = point->bonus->modificator;
    switch (point->bonus->bonusType) {
    case BonusType::Turrel:
        if (_core->TurrelPref()) {
            // The turret is made ahead of the pick-up and kept inactive, so that taking the bonus
            // only has to switch it on.
            point->spawnUnit =
                Instantiate(_core->TurrelPref(), point->GetTransform().Position(), Quat(), BulletsContainer());
            point->spawnUnit->Owner().SetActive(false);
        }
        break;
    case BonusType::Addition:
        if (point->text) {
            point->text->SetText(fmt::format("+{}", amount));
        }
        break;
    case BonusType::Multi:
        if (point->text) {
            point->text->SetText(fmt::format("x{}", amount));
        }
        break;
    case BonusType::ReloadSpeed: break;
    }
}

// Hides the point before anything else, so that it is out of play while the bonus is handed out.
// Whichever bonus it holds, the point comes back only through ReloadSpawnPoint.
void CSBonusesPoints::PickUp(const PointHandle& point, const CrowdHandle& crowd) {
    point->Owner().SetActive(false);
    if (point->takeEffect) {
        // The effect was placed in the level's container and not under the point, so hiding the
        // point does not hide it.
        point->takeEffect->Play();
    }
    if (!point->bonus) {
        ReloadSpawnPoint(point);
        return;
    }
    const BonusType type = point->bonus->bonusType;
    const int amount = point->bonus->modificator;
    if (const auto level = _world->CurrentLevel.Value()) {
        // A type without an entry is not given one: it can be taken once and does not come back.
        if (int* left = level->BonusLimitation().Find(type)) {
            // The count is shared by the points of one type. With an entry of 2, the first pick-up
            // leaves 1 and the point may return; the second leaves 0 and it stays away.
            --*left;
        }
    }
    switch (type) {
    case BonusType::ReloadSpeed:
        crowd->BonusPicked.Execute("POWER UP!");
        // Overwrites what is left of an earlier boost; the times do not add up.
        crowd->boostTime = static_cast<float>(amount);
        ReloadSpawnPoint(point);
        break;
    // No reload here: RaiseTurret starts it at once only if there is no turret, and otherwise
    // DestroyTurret does.
    case BonusType::Turrel: RaiseTurret(point, crowd); break;
    case BonusType::Addition:
        crowd->BonusPicked.Execute(fmt::format("+{}", amount));
        AddUnits(point, crowd, amount);
        ReloadSpawnPoint(point);
        break;
    case BonusType::Multi: {
        // The size is read once, before the crowd grows. A crowd of 5 with a bonus of 3 gets two
        // passes of 5 and ends at 15; reading the size in each pass would give 20. A bonus of 1
        // adds nobody.
        const int before = crowd->Units.Count();
        for (int copy = 1; copy < amount; ++copy) {
            AddUnits(point, crowd, before);
        }
        ReloadSpawnPoint(point);
        break;
    }
    }
}

// Makes the new units at the bonus point, not at the crowd. Without a unit template or a crowd,
// nothing is made.
void CSBonusesPoints::AddUnits(const PointHandle& point, const CrowdHandle& crowd, int count) const {
    const Handle<CUnitInfo> unitPref = _core->UnitPref();
    if (!unitPref || !crowd) {
        return;
    }
    const Vec3 position = point->GetTransform().Position();
    // The copies are made back to back and join afterwards: a join between two copies slows the next copy down.
    std::vector<Handle<CUnitInfo>> made;
    // A negative count would turn into a huge unsigned size here, so it is raised to 0; the loop
    // below then makes nothing.
    made.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        made.push_back(Instantiate(unitPref, position));
    }
    for (const Handle<CUnitInfo>& unit : made) {
        // Joining a reactive collection runs its subscribers, so the crowd is checked again before
        // each join. If it is gone, the remaining copies are destroyed and do not stay behind
        // without a crowd.
        if (crowd) {
            crowd->Units.Add(unit);
        } else {
            Destroy(Handle<Object>(unit->Owner()));
        }
    }
}

void CSBonusesPoints::RaiseTurret(const PointHandle& point, const CrowdHandle& crowd) {
    crowd->BonusPicked.Execute("TURRET!");
    const Handle<CUnitInfo> turret = point->spawnUnit;
    if (!turret) {
        ReloadSpawnPoint(point);
        return;
    }
    turret->Owner().SetActive(true);
    _game->WinConditionReached
        .Subscribe([turret] {
            if (turret) {
                // Switches off only the component; the turret's object stays in the scene.
                turret->SetEnabled(false);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(turret->LifetimeDisposables);
    turret->crowd = crowd;
    // The turret takes the colours of the crowd that picked it up, which is not known when the
    // point is set up.
    if (const auto mesh = turret->decoratedMesh) {
        mesh->FillSharedMaterials(crowd->crowdColors.unitMaterial);
    }
    turret->Health
        .Subscribe([this, point, turret, crowd](int health) {
            if (health <= 0) {
                DestroyTurret(point, turret, crowd);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(turret->LifetimeDisposables);
}

void CSBonusesPoints::DestroyTurret(const PointHandle& point, const Handle<CUnitInfo>& turret,
                                    const CrowdHandle& crowd) {
    turret->Owner().SetActive(false);
    if (const Handle<CDestroyedTower> towerPref = _core->TurrelDeathPref()) {
        Wreck(Instantiate(towerPref, turret->GetTransform().Position(), Quat(), BulletsContainer()), turret, crowd);
    }
    // The cool-down counts from the turret's end, not from the pick-up, so a point never has its
    // turret standing while it waits to return.
    ReloadSpawnPoint(point);
}

void CSBonusesPoints::Wreck(const Handle<CDestroyedTower>& wreck, const Handle<CUnitInfo>& turret,
                            const CrowdHandle& crowd) const {
    if (wreck->rotatePart && turret->rotatePart) {
        // Copies the aim of the turret's head, so that the wreck does not visibly snap to another
        // direction.
        wreck->rotatePart->SetLocalRotation(turret->rotatePart->LocalRotation());
    }
    if (wreck->decoratedMesh && crowd) {
        wreck->decoratedMesh->FillSharedMaterials(crowd->crowdColors.unitMaterial);
    }
    // The blast starts at the wreck's marked point, or at its origin when none is set.
    const Vec3 centre = wreck->explosionPoint ? wreck->explosionPoint->Position() : wreck->GetTransform().Position();
    for (const Handle<Collider> collider : Physics::OverlapSphere(centre, BlastRadius)) {
        // Units are left out, so the blast does not push the crowds about. The wreck already
        // exists at this point, so its own pieces can be thrown too.
        if (!collider || collider->Owner().Layer() == _unitLayer) {
            continue;
        }
        if (const auto body = collider->GetComponent<RigidBody>()) {
            body->AddExplosionForce(BlastForce, centre, BlastRadius, BlastLift);
        }
    }
    const Handle<SceneObject> wreckObject(wreck->Owner());
    // The first timer lets the wreck stand for 3 seconds and the second, started inside it,
    // removes it 2 seconds later, 5 seconds after the blast.
    const Disposable standing = Streams::Timer(WreckStandSeconds).Subscribe([wreck, wreckObject] {
        if (!wreck) {
            return;
        }
        // Inactive children are included, so that a piece switched off now does not collide if it
        // is switched on during the fall.
        for (const auto body : wreckObject->GetComponentsInChildren<RigidBody>(Include::Inactive)) {
            body->SetDetectsCollisions(false);
        }
        for (const auto collider : wreckObject->GetComponentsInChildren<Collider>(Include::Inactive)) {
            collider->SetEnabled(false);
        }
        // Tied to the wreck, so the removal is dropped if the wreck goes earlier, for example with
        // its level.
        Streams::Timer(WreckFallSeconds)
            .Subscribe([wreckObject] { Destroy(wreckObject); })
            .AddTo(wreck->LifetimeDisposables);
    });
    standing.AddTo(turret->LifetimeDisposables).AddTo(wreck->LifetimeDisposables);
}

// Decides when the cool-down ends, not when it starts, so pick-ups of the same type made elsewhere
// in the meantime count as well. A point without a bonus waits too, but is not shown again.
void CSBonusesPoints::ReloadSpawnPoint(const PointHandle& spawnPoint) {
    Streams::Timer(spawnPoint->coolDown)
        .Subscribe([this, spawnPoint] {
            const auto level = _world->CurrentLevel.Value();
            if (!spawnPoint || !level || !spawnPoint->bonus) {
                return;
            }
            const int* left = level->BonusLimitation().Find(spawnPoint->bonus->bonusType);
            // A missing entry and a count of 0 both keep the point hidden. So does a level with a
            // single crowd left, as there is nobody to compete with.
            if (left && *left > 0 && level->CrowdsList().Count() > 1) {
                spawnPoint->Owner().SetActive(true);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(spawnPoint->LifetimeDisposables);
}

} // namespace Vantoru::Corvane::Systems
