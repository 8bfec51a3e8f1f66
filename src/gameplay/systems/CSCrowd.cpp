/*
 * Runs crowds through streams on their own data. Adding a unit to a crowd's Units leads to Join
 * and removing one leads to Leave; both mark the crowd as unsettled, and the late update lays out
 * each marked crowd that still has units. A unit whose health runs out is removed from Units by
 * its own subscription, so damage needs no call into this system. Registration relies on the
 * managers resolved in OnSystemEnable. The lists of used names and colour setups are shared by the
 * bots: registration adds to them and unregistration takes entries out.
 */
#include "gameplay/systems/CSCrowd.h"

#include "engine/animation/Animator.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reactive/Streams.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/extensions/collections/IListExtension.h"
#include "framework/managers/Managers.h"
#include "gameplay/components/CBulletInfo.h"
#include "gameplay/components/CPlayerInputHandlingInfo.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/components/LevelData.h"
#include "gameplay/systems/MBulletsPool.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MCamera.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"

#include <algorithm>
#include <numbers>

namespace Vantoru::Corvane::Systems {

using Components::CCrowdInfo;
using Components::CPlayerInputHandlingInfo;
using Components::CUnitInfo;
using Pellworth::Configs::MatAndColors;
using namespace Pellworth::AppManagers;
using Tarnwick::Common::Extensions::IListExtension::RandomElement;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

/// Seconds of every formation move.
constexpr float FormationSeconds = 0.5F;
/// Added to the rings' radius for the crowd's body, units.
constexpr float BodyMargin = 0.2F;
/// Below this squared length a direction counts as none.
constexpr float StillSquared = 1e-10F;
// The pop-up fades over the same second in which it rises from local height 3 to 5.
constexpr float PopUpSeconds = 1;
constexpr Vec3 PopUpStart{0, 3, 0};
constexpr float PopUpRise = 5;
// Seconds between one unit's shots; 25 shots take about 3.75 s.
constexpr double SalvoPeriod = 0.15;
constexpr int SalvoShots = 25;
/// A salvo shot shows the boosted look once in this many, on average.
constexpr int SalvoFireOdds = 14;
constexpr Vec3 SalvoWeaponPose{0, 60, 30};
/// Twice as long as a unit's aim, so that the salvo's bullets rise at twice the speed.
constexpr Vec3 SalvoDirection{0, 2, 0};

const HashedName IsRunning("IsRunning");
const HashedName Win("Win");

/// Draws from `entries` until one is not in `used`, as the redraw rule has it: after a redraw it stops once `used`
/// is as long as `entries`, or once every distinct entry is in use, so that repeated entries cannot stall it.
template <class T, class Draw>
T DrawUnused(const std::vector<T>& entries, const std::vector<T>& used, Draw draw) {
    const auto inUse = [&](const T& entry) { return std::ranges::find(used, entry) != used.end(); };
    // Neither list changes while drawing, so this is worked out once. With entries A, A, B and
    // used A, B, the lengths differ (3 and 2) but nothing is free, and only this flag ends the
    // loop.
    const bool allInUse = std::ranges::all_of(entries, inUse);
    T drawn = draw();
    while (inUse(drawn)) {
        drawn = draw();
        // The test follows the redraw, so with everything in use exactly one redraw happens and
        // its result is returned even though it is a duplicate.
        if (used.size() >= entries.size() || allInUse) {
            break;
        }
    }
    return drawn;
}

// Removes only the first match, so when two crowds had to share a name, the other crowd's entry
// stays. An item that is not listed changes nothing.
template <class T>
void EraseOne(std::vector<T>& list, const T& item) {
    const auto found = std::ranges::find(list, item);
    if (found != list.end()) {
        list.erase(found);
    }
}

} // namespace

ENGINE_DESCRIBE(CSCrowd, OnEntitySystem, "Vantoru.Corvane.Systems.CSCrowd") {
    type.Attribute(Ombrix::Core::RegisterAutomatically{});
}

int CSCrowd::CircleCapacity(int circleId, int unitsBase) {
    // With a base of 6 the rings hold 1, 6, 12 and 24 units. Ring 0 is handled apart because its
    // shift count would be negative.
    return circleId == 0 ? 1 : unitsBase << (circleId - 1);
}

int CSCrowd::GetAllCirclesCapacity(int circlesCount, int unitsBase) {
    int total = 0;
    // The bound is inclusive: with a base of 6, circlesCount 2 gives 1 + 6 + 12 = 19.
    for (int circle = 0; circle <= circlesCount; ++circle) {
        total += CircleCapacity(circle, unitsBase);
    }
    return total;
}

Vec3 CSCrowd::CalculatePosition(int id, int count) {
    // Place 0 points along +z and the places turn towards +x: of 4 places, number 1 is (1, 0, 0).
    // The count must not be zero; the result has length 1 and the caller scales it.
    const float angle = static_cast<float>(id) * 2 * std::numbers::pi_v<float> / static_cast<float>(count);
    return {std::sin(angle), 0, std::cos(angle)};
}

Task<> CSCrowd::OnSystemEnable() {
    _unitLayer = Layers::Index("Unit");
    _core = (co_await ResolveAsync<MConfig>())->Core();
    _world = co_await ResolveAsync<MWorld>();
    _cam = co_await ResolveAsync<MCamera>();
    _game = co_await ResolveAsync<MGame>();
    _bulletsPool = co_await ResolveAsync<Pellworth::MBulletsPool>();
    _game->WinConditionReached
        .Subscribe([this] {
            // Only crowds with the player input component fire the salvo.
            for (const CrowdHandle crowd : AffectedComponents().ToVector()) {
                if (crowd && crowd->GetComponent<CPlayerInputHandlingInfo>()) {
                    ShootInSky(crowd->Units.Items());
                }
            }
        })
        .AddTo(LifetimeDisposables);
    // The end of a round stops any salvo still running; a later win fills the set again.
    _game->OnRoundFinished.Subscribe([this](bool) { _intervalDisps.Clear(); }).AddTo(LifetimeDisposables);
    HandleBoost();
}

void CSCrowd::Hold(CCrowdInfo& crowd, const Disposable& subscription) {
    subscription.AddTo(LifetimeDisposables).AddTo(crowd.LifetimeDisposables);
}

void CSCrowd::OnComponentRegistered(CrowdHandle crowd) {
    Hold(*crowd, crowd->BonusPicked.Subscribe([crowd](const std::string& text) { ShowPopUp(crowd, text); }));
    if (const auto level = _world->CurrentLevel.Value()) {
        level->CrowdsList().Add(crowd);
    }
    // The colours must be chosen before the units are added below, because Join paints each unit
    // with the crowd's material and the boost effect takes its colour from the same setup.
    NameAndColour(*crowd);
    HandleMovementAndRotation(crowd);
    HandleUnitsRecruitment(crowd);
    if (crowd->boostFx) {
        crowd->boostFx->Owner().ForEachComponentInChildren<ParticleSystem>(
            [&](Handle<ParticleSystem> effect) { effect->SetStartColor(crowd->crowdColors.deathFxColor); });
    }
    // Units already placed under the crowd go in last, once HandleUnitsRecruitment listens, so
    // that they pass through Join like later recruits. Disabled ones are left out, which is also
    // the state ReturnUnitToPool leaves a dead unit in.
    for (const auto unit : crowd->Owner().GetComponentsInChildren<CUnitInfo>()) {
        if (unit->Enabled()) {
            crowd->Units.Add(unit);
        }
    }
}

void CSCrowd::NameAndColour(CCrowdInfo& crowd) {
    // The player's name and setup are not entered in the used lists, which track bots only.
    if (crowd.GetComponent<CPlayerInputHandlingInfo>()) {
        crowd.userName = "YOU";
        crowd.crowdColors = RandomElement(_core->PlayerSetups());
        return;
    }
    crowd.userName = DrawUnused(_core->Names(), usedNames, [this] { return _core->GetRandomName(); });
    usedNames.push_back(crowd.userName);
    const auto& setups = _core->BotSetups();
    crowd.crowdColors = DrawUnused(setups, usedSetups, [&] { return RandomElement(setups); });
    usedSetups.push_back(crowd.crowdColors);
}

void CSCrowd::OnComponentUnregistered(CrowdHandle crowd) {
    // The mark is dropped before the null check, so a crowd that is already gone leaves the set
    // too.
    _unsettled.Remove(crowd);
    if (!crowd) {
        return;
    }
    if (const auto level = _world->CurrentLevel.Value()) {
        level->CrowdsList().Remove(crowd);
    }
    EraseOne(usedNames, crowd->userName);
    EraseOne(usedSetups, crowd->crowdColors);
}

void CSCrowd::HandleMovementAndRotation(CrowdHandle crowd) {
    // Speeds and arena size are read once, so they stay fixed for as long as the crowd's stream
    // runs.
    const float speed = _core->BaseSpeed();
    const float turnSpeed = _core->RotationSpeed();
    const auto level = _world->CurrentLevel.Value();
    const float halfSize = level ? level->HalfSize() : 0;
    const float limit = halfSize - _core->WallOffset();
    Hold(*crowd, Streams::EveryFrame().Subscribe([this, crowd, limit, speed, turnSpeed] {
        if (crowd) {
            Move(*crowd, limit, speed, turnSpeed);
        }
    }));
}

void CSCrowd::Move(CCrowdInfo& crowd, float limit, float speed, float turnSpeed) const {
    const Vec3 direction = crowd.MovementDirection.Value();
    // Without a direction the units only stop their running animation; position and facing stay as
    // they are.
    if (Math::SquaredLength(direction) < StillSquared) {
        for (const UnitHandle& unit : crowd.Units) {
            if (unit->anim) {
                unit->anim->SetBool(IsRunning, false);
            }
        }
        return;
    }
    const float dt = Time::Delta();
    const float radius = crowd.recruitCollider ? crowd.recruitCollider->Radius() : 0;
    const Vec3 position = crowd.GetTransform().Position();
    const Vec3 step = direction * dt * speed;
    // The crowd's radius is taken off the limit so that its whole formation stays inside, not just
    // its centre: limit 48 and radius 3.2 allow -44.8 to 44.8. The bounds are in order only while
    // the radius does not exceed the limit. Height is not clamped.
    const auto clampAxis = [&](float value) { return Math::Clamp(value, radius - limit, limit - radius); };
    crowd.GetTransform().SetPosition(
        {clampAxis(position.x + step.x), position.y + step.y, clampAxis(position.z + step.z)});
    crowd.InfoScreenPosition.SetValue(GetCrowdScreen(crowd));
    const Quat facing = Math::LookRotation(direction);
    for (const UnitHandle& unit : crowd.Units) {
        if (unit->anim) {
            unit->anim->SetBool(IsRunning, true);
        }
        // A unit with a target keeps its own facing; the others turn gradually towards the
        // direction of travel.
        if (!unit->target) {
            Transform& transform = unit->GetTransform();
            transform.SetRotation(Math::RotateTowards(transform.Rotation(), facing, turnSpeed * dt));
        }
    }
}

Vec2 CSCrowd::GetCrowdScreen(const CCrowdInfo& crowd) const {
    const Handle<Camera> camera = _cam ? _cam->MainCamera() : Handle<Camera>();
    if (!camera) {
        // Without a camera the last known position is returned, so callers that store the result
        // change nothing.
        return crowd.InfoScreenPosition.Value();
    }
    const Vec3 screen = camera->WorldToScreenPoint(crowd.GetTransform().Position() + Vec3(0, 0, crowd.zOffset));
    return {screen.x, screen.y};
}

void CSCrowd::HandleUnitsRecruitment(CrowdHandle crowd) {
    // These two streams are the way in and out of a crowd: code elsewhere only has to change
    // Units.
    Hold(*crowd, crowd->Units.Added().Subscribe([this, crowd](const auto& change) { Join(crowd, change.value); }));
    Hold(*crowd, crowd->Units.Removed().Subscribe([this, crowd](const auto& change) { Leave(crowd, change.value); }));
}

void CSCrowd::Join(CrowdHandle crowd, UnitHandle unit) {
    // The values are copied on joining, so a later change to the crowd's own values does not reach
    // units already in it.
    unit->attackRadius = crowd->attackRadius;
    unit->reloadTime = crowd->reloadTime;
    // Keeping the world pose leaves the unit where it was picked up; the next layout then slides
    // it to its ring.
    unit->GetTransform().SetParent(crowd->unitsContainer, KeepPose::World);
    unit->Owner().SetLayer(_unitLayer);
    if (unit->decoratedMesh) {
        unit->decoratedMesh->SetSharedMaterial(crowd->crowdColors.unitMaterial);
    }
    // Bullets compare this with their owner crowd to spare their own side, and the layer set above
    // is what lets them recognise the unit.
    unit->crowd = crowd;
    _unsettled.Add(crowd);
    unit->Health
        .Subscribe([crowd, unit](int health) {
            if (health <= 0 && crowd) {
                crowd->Units.Remove(unit);
            }
        })
        .AddTo(unit->LifetimeDisposables);
}

void CSCrowd::Leave(CrowdHandle crowd, UnitHandle unit) {
    // Any removal from Units ends in the unit's destruction, so taking a unit out is no way to
    // move it to another crowd.
    ReturnUnitToPool(unit);
    if (!crowd->Units.empty()) {
        _unsettled.Add(crowd);
        return;
    }
    _unsettled.Remove(crowd);
    crowd->CrowdDied.Execute();
    // Handlers of CrowdDied may have destroyed the crowd, so the handle is tested again before
    // use.
    if (!crowd) {
        return;
    }
    if (crowd->deadFx) {
        crowd->deadFx->Play();
        // The effect is moved out before the crowd is deactivated, since an inactive parent would
        // hide it at once.
        crowd->deadFx->GetTransform().SetParent(BulletsContainer(), KeepPose::World);
    }
    crowd->Owner().SetActive(false);
}

Handle<Transform> CSCrowd::BulletsContainer() const {
    const auto level = _world ? _world->CurrentLevel.Value() : Handle<Pellworth::DataContainers::LevelData>();
    return level ? level->BulletsContainer() : Handle<Transform>();
}

void CSCrowd::ReturnUnitToPool(UnitHandle unit) {
    if (!unit) {
        return;
    }
    if (unit->anim) {
        unit->anim->SetEnabled(false);
    }
    // Moved out of the crowd first, the dying unit stays visible even if this was the last one and
    // Leave deactivates the crowd.
    unit->GetTransform().SetParent(BulletsContainer(), KeepPose::World);
    unit->SetEnabled(false);
    if (const auto collider = unit->GetComponent<Collider>()) {
        collider->SetEnabled(false);
    }
    // A unit that dies before it has registered has no death effect yet.
    if (unit->deathFx) {
        unit->deathFx->Play();
    }
    // The unit's object stays active until the timer below fires, so that the death effect can
    // play; only its first child is hidden at once.
    if (unit->GetTransform().ChildCount() > 0) {
        unit->GetTransform().Child(0).Owner().SetActive(false);
    }
    // Stops the slide towards a ring place that the unit no longer holds.
    unit->tween.Kill();
    const Handle<SceneObject> object(unit->Owner());
    Streams::Timer(_core->DeathTime())
        .Subscribe([object] { Destroy(object); })
        .AddTo(LifetimeDisposables)
        .AddTo(unit->LifetimeDisposables);
}

void CSCrowd::OnSystemLateUpdate() {
    // Walking a copy allows removal inside the loop. Each mark is cleared before the layout, so
    // one set during it is kept for a later pass.
    for (const CrowdHandle crowd : _unsettled.ToVector()) {
        _unsettled.Remove(crowd);
        if (crowd && !crowd->Units.empty()) {
            RecalculateUnitsPosition(crowd);
        }
    }
}

void CSCrowd::RecalculateUnitsPosition(CrowdHandle crowd) {
    const int unitsBase = _core->CrowdUnitsBase();
    const float spacing = _core->CrowdRadius();
    const int count = crowd->Units.Count();
    int outerRing = 0;
    // Finds the smallest ring number whose total holds everyone: with a base of 6 and 10 units,
    // the totals 1, 7 and 19 give ring 2.
    while (GetAllCirclesCapacity(outerRing, unitsBase) < count) {
        ++outerRing;
    }
    const float radius = spacing * static_cast<float>(outerRing) + BodyMargin;
    if (crowd->recruitCollider) {
        crowd->recruitCollider->SetRadius(radius);
    }
    const auto placesOn = [&](int ring, int first) {
        // The outermost ring is divided by the units left over rather than by its capacity, so
        // they spread evenly: 10 units leave 3 for ring 2, 120 degrees apart.
        return ring == outerRing ? count - first : CircleCapacity(ring, unitsBase);
    };
    int ring = 0;
    int first = 0;
    int places = placesOn(0, 0);
    const ReactiveCollection<UnitHandle>& units = crowd->Units;
    for (int index = 0; index < count; ++index) {
        // Moves on when the current ring is full; with 10 units, index 0 is the middle, 1 to 6 are
        // ring 1 and 7 to 9 are ring 2.
        while (index - first == places) {
            first += places;
            places = placesOn(++ring, first);
        }
        const int place = index - first;
        const UnitHandle unit = units[index];
        // The previous move is ended first, so that two tweens never pull the unit to different
        // places.
        unit->tween.Kill();
        // Ring 0 multiplies to zero, which puts its single unit at the centre.
        const Vec3 position = CalculatePosition(place, places) * spacing * static_cast<float>(ring);
        unit->tween = Tweens::LocalMove(unit->GetTransform(), position, FormationSeconds);
    }
    const float offset = -static_cast<float>(outerRing + 1);
    // The offset depends only on the outermost ring, for example -3 for ring 2, so while the ring
    // count holds, the label and the boost circle need no new tween.
    if (crowd->zOffset == offset) {
        return;
    }
    crowd->offsetTween.Kill();
    // The step reaches this system as well as the crowd, so the tween ends with either.
    const auto setOffset = [this, crowd](float value) {
        crowd->zOffset = value;
        crowd->InfoScreenPosition.SetValue(GetCrowdScreen(*crowd));
    };
    crowd->offsetTween =
        Tweens::To(
            Handle<Object>(crowd), [crowd] { return crowd->zOffset; }, setOffset, offset, FormationSeconds)
            .AddTo(*this);
    crowd->circleTween.Kill();
    if (crowd->boostFx) {
        // The circle is scaled to the same radius that the recruit collider was given above.
        crowd->circleTween = Tweens::Scale(crowd->boostFx, Vec3(radius), FormationSeconds);
    }
}

void CSCrowd::HandleBoost() {
    Streams::EveryFrame()
        .Subscribe([this] {
            const float dt = Time::Delta();
            for (const CrowdHandle crowd : AffectedComponents()) {
                if (crowd->boostFx) {
                    // Visibility is set before the time is lowered, so the effect stays on through
                    // the frame in which the boost runs out. The time goes on falling below zero;
                    // only its sign matters here.
                    crowd->boostFx->Owner().SetActive(crowd->boostTime > 0);
                }
                crowd->boostTime -= dt;
            }
        })
        .AddTo(LifetimeDisposables);
}

void CSCrowd::ShowPopUp(CrowdHandle crowd, const std::string& text) {
    const Handle<WorldText> label = crowd->addText;
    if (!label) {
        return;
    }
    label->Owner().SetActive(true);
    // An earlier pop-up's fade leaves the label transparent, so its colour is restored before each
    // showing.
    label->SetColor(Colors::White);
    label->SetText(text);
    label->GetTransform().SetLocalPosition(PopUpStart);
    Tweens::Fade(label, 0.0F, PopUpSeconds);
    Tweens::LocalMoveY(label->GetTransform(), PopUpRise, PopUpSeconds).OnComplete([label] {
        if (label) {
            label->Owner().SetActive(false);
        }
    });
}

void CSCrowd::ShootInSky(const std::vector<UnitHandle>& units) {
    for (const UnitHandle unit : units) {
        if (!unit) {
            continue;
        }
        if (unit->anim) {
            unit->anim->SetTrigger(Win);
        }
        if (unit->weapon) {
            unit->weapon->SetLocalEulerAngles(SalvoWeaponPose);
        }
        // Each unit has a stream and a shot counter of its own, the counter being kept inside the
        // mutable callback.
        Streams::Interval(SalvoPeriod)
            .Subscribe([this, unit, shots = 0]() mutable {
                // A tick without a unit or crowd fires nothing and is not counted.
                if (!unit || !unit->crowd) {
                    return;
                }
                const auto bullet = _bulletsPool->GetBullet();
                bullet->GetTransform().SetPosition(unit->spawnPoint ? unit->spawnPoint->Position()
                                                                    : unit->GetTransform().Position());
                bullet->direction = SalvoDirection;
                // With the owner set, the salvo's bullets pass through the units of their own
                // crowd.
                bullet->ownerCrowd = unit->crowd;
                if (bullet->mesh) {
                    bullet->mesh->SetSharedMaterial(unit->crowd->crowdColors.unitMaterial);
                }
                if (Random::Range(0, SalvoFireOdds) == 0 && bullet->fire) {
                    bullet->fire->Play();
                }
                if (++shots >= SalvoShots) {
                    // Clears the streams of all the units at once, so the first unit to reach 25
                    // shots ends the whole salvo.
                    _intervalDisps.Clear();
                }
            })
            .AddTo(LifetimeDisposables)
            .AddTo(_intervalDisps);
    }
}

} // namespace Vantoru::Corvane::Systems
