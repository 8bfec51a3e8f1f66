/*
 * Plays the game through the touch screen, one frame per call. Each time it picks a heading on the
 * ground from the current scene: towards the best-scoring crowd or bonus, bent away from larger
 * crowds, spawned units and traps. The heading is then turned into a finger position around a
 * fixed anchor, through the camera's axes. Between calls it remembers only the heading, the
 * pointer position and whether the finger is down.
 */
#include "support/ScriptedPlayer.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/managers/Managers.h"
#include "gameplay/components/BonusConfig.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/components/CPlayerInputHandlingInfo.h"
#include "gameplay/components/CSpawnPoint.h"
#include "gameplay/components/CTrapInfo.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/components/LevelData.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MCamera.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MWorld.h"

namespace Testing {

using namespace Engine;
using namespace Vantoru::Corvane::Components;
using namespace Vantoru::Pellworth::AppManagers;
using Tarnwick::Common::ManagersCore::Managers::Resolve;

namespace {

/// Where the finger rests, in pixels from the bottom left of a 1080 × 1920 screen.
constexpr Vec2 Anchor{540, 700};
/// Well past the joystick's dead zone and short of its leash.
constexpr float DeflectionPixels = 90;
/// A crowd this much smaller, in share of the own count, is worth attacking.
constexpr float PreyShare = 0.85F;
/// Extra room kept from a larger crowd's reach and from a trap's sweep, units.
constexpr float ThreatMargin = 2.5F;
constexpr float TrapMargin = 1.6F;
/// How far a spinning blade reaches, and a saw, from its path, units.
constexpr float SpinnerReach = 3.8F;
constexpr float SawReach = 1.2F;
/// Seconds a bonus is worth in the choice against an enemy.
constexpr float BoostValue = 4;
constexpr float TurretValue = 5;

// Drops the height, so that distances are measured along the ground.
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

Vec3 ClosestOnSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Segments without length occur here: a trap that does not sweep passes the same point twice,
    // and the division below would fail.
    if (lengthSquared < 1e-6F) {
        return a;
    }
    return a + ab * Math::Clamp01(glm::dot(point - a, ab) / lengthSquared);
}

/// What a bonus point gives a crowd of `count` units, in units.
float BonusValue(const CSpawnPoint& point, int count) {
    if (!point.bonus) {
        return 0;
    }
    const int n = point.bonus->modificator;
    switch (point.bonus->bonusType) {
    case BonusType::Addition: return static_cast<float>(n);
    // Counts the units gained: a modifier of 3 gives a crowd of 10 another 20.
    case BonusType::Multi: return static_cast<float>((n - 1) * count);
    case BonusType::ReloadSpeed: return BoostValue;
    case BonusType::Turrel: return TurretValue;
    }
    return 0;
}

} // namespace

// Each branch runs exactly one frame, since the harness's input calls run one themselves.
void ScriptedPlayer::Frame() {
    _heading = ChooseHeading();
    if (_heading == Vec3(0)) {
        if (_pressed) {
            _pressed = false;
            _engine.Release();
        } else {
            _engine.Frame();
        }
        return;
    }
    // The press lands on the anchor and steering starts with the next call, so the drag has a
    // starting point.
    if (!_pressed) {
        _pressed = true;
        _pointer = Anchor;
        _engine.Press(Anchor);
        return;
    }
    const Vec2 wanted = Anchor + ScreenOffset(_heading) * DeflectionPixels;
    // Less than a pixel of change sends no move. `_pointer` keeps the last position sent, so small
    // changes add up until they count.
    if (glm::distance(wanted, _pointer) < 1) {
        _engine.Frame();
        return;
    }
    _pointer = wanted;
    _engine.MoveTo(wanted);
}

// Returns a unit vector on the ground, or zero when there is no level, no living crowd of its own
// or nothing to do; zero makes `Frame` lift the finger.
Vec3 ScriptedPlayer::ChooseHeading() const {
    const auto world = Resolve<MWorld>();
    const auto level = world ? world->CurrentLevel.Value() : Handle<Vantoru::Pellworth::DataContainers::LevelData>();
    if (!level) {
        return Vec3(0);
    }
    Handle<CCrowdInfo> me;
    for (const auto crowd : level->CrowdsList().Items()) {
        if (crowd && crowd->GetComponent<CPlayerInputHandlingInfo>()) {
            me = crowd;
        }
    }
    if (!me || me->Units.Count() == 0) {
        return Vec3(0);
    }
    const Vec3 position = Flat(me->GetTransform().Position());
    const int count = me->Units.Count();
    const float body = me->recruitCollider->Radius();

    struct Threat {
        Vec3 position;
        float reach;
    };
    std::vector<Threat> threats;
    Vec3 goal(0);
    // Starting from 0 means that only positive scores can win; among equal scores the first stays.
    float bestScore = 0;
    const auto consider = [&](Vec3 where, float score) {
        if (score > bestScore) {
            bestScore = score;
            goal = where;
        }
    };
    for (const auto crowd : level->CrowdsList().Items()) {
        if (!crowd || crowd == me || crowd->Units.Count() == 0) {
            continue;
        }
        const Vec3 where = Flat(crowd->GetTransform().Position());
        const float distance = glm::distance(where, position);
        const int theirs = crowd->Units.Count();
        if (static_cast<float>(theirs) < PreyShare * static_cast<float>(count)) {
            // With 20 units against 16 at distance 5, the score is 2 * (4 + 3) / (5 + 2) = 2, as
            // much as a bonus of 10 units at distance 3. The 2 added to the distance keeps the
            // division finite up close. A crowd of 18 is over the 85% share and becomes a threat.
            consider(where, 2 * static_cast<float>(count - theirs + 3) / (distance + 2));
        } else {
            threats.push_back({where, crowd->attackRadius + crowd->recruitCollider->Radius() + body + ThreatMargin});
        }
    }
    // Points are searched even when inactive, because their unit may still be active; what counts
    // is that unit, unless it belongs to the own crowd.
    for (const auto point : Scene::Current().FindComponents<CSpawnPoint>(Include::Inactive)) {
        if (point->spawnUnit && point->spawnUnit->Owner().ActiveInHierarchy() && point->spawnUnit->crowd != me) {
            threats.push_back({Flat(point->spawnUnit->GetTransform().Position()),
                               point->spawnUnit->attackRadius + body + ThreatMargin});
        }
    }
    for (const auto point : level->ActivePointsList()) {
        const Vec3 where = Flat(point->GetTransform().Position());
        // Needs the complete threat list, so both loops above have to run first.
        const bool guarded = std::ranges::any_of(
            threats, [&](const Threat& threat) { return glm::distance(threat.position, where) < threat.reach; });
        if (!guarded) {
            consider(where, BonusValue(*point, count) / (glm::distance(where, position) + 2));
        }
    }

    Vec3 heading = Math::Normalized(goal == Vec3(0) ? Vec3(0) : goal - position);
    Vec3 push(0);
    for (const Threat& threat : threats) {
        const float distance = glm::distance(threat.position, position);
        if (distance < threat.reach) {
            // Grows from 0 at the edge of the reach to 3 at its centre. The goal pulls with
            // strength 1, so the push wins within two thirds of the reach.
            push += Math::Normalized(position - threat.position) * (3 * (threat.reach - distance) / threat.reach);
        }
    }
    for (const auto trap : Scene::Current().FindComponents<CTrapInfo>()) {
        if (!trap->movingPart) {
            continue;
        }
        const Vec3 start = Flat(trap->GetTransform().Position());
        const bool sweeps = trap->trapType == TrapType::MovingAndRotating && trap->endPoint;
        const Vec3 end = sweeps ? Flat(trap->endPoint->Position()) : start;
        const float reach = (sweeps ? SawReach : SpinnerReach) + body + TrapMargin;
        const Vec3 nearest = ClosestOnSegment(position, start, end);
        const float distance = glm::distance(nearest, position);
        if (distance < reach) {
            Vec3 away = Math::Normalized(position - nearest);
            // Standing exactly on the path gives no direction to flee in, so any fixed one will
            // do.
            if (away == Vec3(0)) {
                away = Axis::Right;
            }
            // Stronger than the push from a crowd: it outweighs the goal within three quarters of
            // the reach.
            push += away * (4 * (reach - distance) / reach);
        }
    }
    const auto core = Resolve<MConfig>()->Core();
    // One limit serves both axes, measured from the origin. With scale 4, wall offset 1 and body 1
    // it is 20 - 1 - 1 - 1 = 17.
    const float limit = 5 * level->Plane()->LocalScale().x - core->WallOffset() - body - 1;
    if (push != Vec3(0)) {
        // Near the edge a push outwards would only pin the crowd there.
        if (std::abs(position.x) > limit && push.x * position.x > 0) {
            push.x = 0;
        }
        if (std::abs(position.z) > limit && push.z * position.z > 0) {
            push.z = 0;
        }
        if (heading == Vec3(0)) {
            // With nothing to go for, the way out runs along the edge rather than into it.
            heading = Math::Normalized(-position) * 0.3F;
        }
    }
    return Math::Normalized(heading + push);
}

// Solves heading = x * right + y * up on the ground by Cramer's rule. With right (1, 0, 0), a
// flattened up of (0, 0, 0.5) and heading (0, 0, 1), the determinant is 0.5 and the solution (0,
// 2), which becomes (0, 1). Normalizing keeps the finger the same distance from the anchor for any
// camera tilt.
Vec2 ScriptedPlayer::ScreenOffset(Vec3 heading) const {
    const auto camera = Resolve<MCamera>()->CamT();
    const Vec3 right = Flat(camera->Right());
    const Vec3 up = Flat(camera->Up());
    const float determinant = right.x * up.z - right.z * up.x;
    // The flattened axes are parallel or vanish, so no unique solution exists; the finger then
    // rests on the anchor.
    if (std::abs(determinant) < 1e-6F) {
        return Vec2(0);
    }
    const Vec2 offset{(heading.x * up.z - heading.z * up.x) / determinant,
                      (right.x * heading.z - right.z * heading.x) / determinant};
    const float length = glm::length(offset);
    return length > 0 ? offset / length : Vec2(0);
}

} // namespace Testing
