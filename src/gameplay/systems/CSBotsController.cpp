/*
 * Steers the bots' crowds each frame from the start of a round until it is won or lost. Steer
 * ranks its choices: another crowd in view comes first, then a bonus point, then a wander that
 * changes direction on a timer. The result goes out as the crowd's MovementDirection, so no
 * transform is moved here. Crowds and points come from the current level's lists. The departure of
 * the last bot announces the win, which in turn stops the steering.
 */
#include "gameplay/systems/CSBotsController.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reactive/Streams.h"
#include "engine/scene/Transform.h"
#include "framework/managers/Managers.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/components/CSpawnPoint.h"
#include "gameplay/components/LevelData.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"

#include <cstdlib>

namespace Vantoru::Corvane::Systems {

using Components::CBotCrowdInfo;
using Components::CCrowdInfo;
using Components::CSpawnPoint;
using namespace Pellworth::AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

/// Of the crowd speed, when chasing or fleeing.
constexpr float ChaseShare = 0.5F;
/// The wander keeps this many wall offsets from the edge.
constexpr float WanderWallOffsets = 3;
constexpr Vec3 Up{0, 1, 0};

/// The nearest of `items` closer than `radius` to `from`, the earlier on equal distances.
template <class T, class Skip>
Handle<T> Nearest(const std::vector<Handle<T>>& items, Vec3 from, float radius, Skip skip) {
    Handle<T> nearest;
    float nearestDistance = 0;
    for (const Handle<T> item : items) {
        if (!item || skip(item)) {
            continue;
        }
        const float distance = glm::distance(from, item->GetTransform().Position());
        // The stored distance counts only once something has been found, so its initial 0 shuts
        // nothing out. An item exactly at the radius is not taken.
        if (distance < radius && (!nearest || distance < nearestDistance)) {
            nearest = item;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

ENGINE_DESCRIBE(CSBotsController, OnEntitySystem, "Vantoru.Corvane.Systems.CSBotsController") {
    type.Attribute(Ombrix::Core::RegisterAutomatically{});
}

Task<> CSBotsController::OnSystemEnable() {
    _core = (co_await ResolveAsync<MConfig>())->Core();
    _world = co_await ResolveAsync<MWorld>();
    _game = co_await ResolveAsync<MGame>();
    _game->OnRoundStarted.Subscribe([this] { TurnBotsOn(); }).AddTo(LifetimeDisposables);
    _game->LoseConditionReached.Subscribe([this] { TurnBotsOff(); }).AddTo(LifetimeDisposables);
    _game->WinConditionReached.Subscribe([this] { TurnBotsOff(); }).AddTo(LifetimeDisposables);
}

void CSBotsController::OnComponentRegistered(BotHandle bot) {
    // Side and strength of the sidestep are drawn once per registration, so a bot does not jitter
    // between sides during a fight.
    bot->rightSided = Random::Range(0, 2) == 0;
    bot->sideCoef = Random::Range(0.0F, 1.0F);
}

void CSBotsController::OnComponentUnregistered(BotHandle /*bot*/) {
    // Relies on the list no longer holding the bot that is leaving; otherwise the last one would
    // not be noticed.
    if (AffectedComponents().empty()) {
        _game->WinConditionReached.Execute();
    }
}

void CSBotsController::TurnBotsOn() {
    Streams::EveryFrame()
        .Subscribe([this] {
            for (const BotHandle bot : AffectedComponents()) {
                Steer(*bot);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(botsDisposables);
}

void CSBotsController::TurnBotsOff() {
    // Steering has to end before the directions are zeroed, or the next frame would set them
    // again.
    botsDisposables.Clear();
    for (const BotHandle bot : AffectedComponents()) {
        if (bot->crowd) {
            bot->crowd->MovementDirection.SetValue(Vec3(0));
        }
    }
}

Handle<CCrowdInfo> CSBotsController::GetSuitableCrowd(const CBotCrowdInfo& bot) const {
    const auto level = _world->CurrentLevel.Value();
    if (!level) {
        return {};
    }
    // The bot's own crowd is in the same list and has to be skipped, or the bot could pick itself
    // as its opponent.
    return Nearest(level->CrowdsList().Items(), bot.GetTransform().Position(), bot.viewRadius,
                   [&](const Handle<CCrowdInfo>& crowd) { return crowd == bot.crowd; });
}

Handle<CSpawnPoint> CSBotsController::GetSuitableBonus(const CBotCrowdInfo& bot) const {
    const auto level = _world->CurrentLevel.Value();
    if (!level) {
        return {};
    }
    return Nearest(level->ActivePointsList(), bot.GetTransform().Position(), bot.viewRadius,
                   [](const Handle<CSpawnPoint>&) { return false; });
}

void CSBotsController::Steer(CBotCrowdInfo& bot) const {
    if (!bot.crowd) {
        return;
    }
    const Vec3 position = bot.GetTransform().Position();
    const int own = bot.crowd->Units.Count();
    if (const auto other = GetSuitableCrowd(bot)) {
        const Vec3 otherPosition = other->GetTransform().Position();
        const Vec3 towards = Math::Normalized(otherPosition - position);
        const float distance = glm::distance(position, otherPosition);
        const int theirs = other->Units.Count();
        Vec3 direction;
        if (distance < _core->MinFightRadius() && std::abs(own - theirs) < _core->FightDifference()) {
            // Close to a crowd of similar size the bot circles. With the other along +x, the cross
            // product is +z; a `sideCoef` of 0.5 gives (0, 0, 0.5), or (0, 0, -0.5) when
            // `rightSided`.
            direction = glm::cross(towards, Up) * bot.sideCoef * (bot.rightSided ? -1.0F : 1.0F);
        } else {
            // The smaller crowd flees and an equal or larger one chases: 8 against 12 gives -0.5
            // times the direction to the other.
            direction = towards * ChaseShare * (own < theirs ? -1.0F : 1.0F);
        }
        bot.crowd->MovementDirection.SetValue(direction);
        return;
    }
    if (const auto point = GetSuitableBonus(bot)) {
        bot.crowd->MovementDirection.SetValue(Math::Normalized(point->GetTransform().Position() - position));
        return;
    }
    // The timer runs only in frames with neither crowd nor point in view. After a chase, the last
    // direction therefore holds until the remaining time is used up.
    if (bot.directionChangeTime <= 0) {
        bot.crowd->MovementDirection.SetValue(Wander(bot, position));
        bot.directionChangeTime = _core->DirectionChangeTime();
    } else {
        bot.directionChangeTime -= Time::Delta();
    }
}

Vec3 CSBotsController::Wander(CBotCrowdInfo& bot, Vec3 position) const {
    const auto level = _world->CurrentLevel.Value();
    const float halfSize = level ? level->HalfSize() : 0;
    // With a half size of 20 and a wall offset of 1, the bound is 20 - 3 * 1 = 17. A crowd of
    // radius 2 at x = 16 reaches 18, so x is drawn from -1 to 0. If both edges are reached at
    // once, the range shrinks to 0 and the bot rests on that axis.
    const float bound = halfSize - WanderWallOffsets * _core->WallOffset();
    const float radius = bot.crowd->recruitCollider ? bot.crowd->recruitCollider->Radius() : 0;
    // Near an edge the direction never points further out.
    const auto draw = [&](float value) {
        const float low = value - radius < -bound ? 0.0F : -1.0F;
        const float high = value + radius > bound ? 0.0F : 1.0F;
        return Random::Range(low, high);
    };
    const float x = draw(position.x);
    const float z = draw(position.z);
    return {x, 0, z};
}

} // namespace Vantoru::Corvane::Systems
