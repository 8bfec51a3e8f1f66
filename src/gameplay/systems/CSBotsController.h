#pragma once

#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CBotCrowdInfo.h"

namespace Vantoru::Corvane::Components {
class CCrowdInfo;
class CSpawnPoint;
} // namespace Vantoru::Corvane::Components

namespace Vantoru::Pellworth {
namespace Configs {
class CoreConfig;
}
namespace AppManagers {
class MGame;
class MWorld;
} // namespace AppManagers
} // namespace Vantoru::Pellworth

namespace Vantoru::Corvane::Systems {

/// Steers the bot crowds from the start of a round to its first win or lose signal: chase smaller crowds, flee
/// larger ones, circle equal ones at close range, else head for a bonus point, else wander. Raises the win when the
/// last bot crowd is gone.
class CSBotsController : public Ombrix::Core::OnComponentSystem<Components::CBotCrowdInfo> {
    ENGINE_TYPE(CSBotsController);

public:
    /// The nearest other crowd in view; on equal distances the earlier in the level's list.
    Handle<Components::CCrowdInfo> GetSuitableCrowd(const Components::CBotCrowdInfo& bot) const;
    /// The nearest active bonus point in view.
    Handle<Components::CSpawnPoint> GetSuitableBonus(const Components::CBotCrowdInfo& bot) const;

private:
    using BotHandle = Handle<Components::CBotCrowdInfo>;

    Task<> OnSystemEnable() override;
    void OnComponentRegistered(BotHandle bot) override;
    void OnComponentUnregistered(BotHandle bot) override;

    void TurnBotsOn();
    void TurnBotsOff();
    void Steer(Components::CBotCrowdInfo& bot) const;
    Vec3 Wander(Components::CBotCrowdInfo& bot, Vec3 position) const;

    Handle<Pellworth::AppManagers::MWorld> _world;
    Handle<Pellworth::Configs::CoreConfig> _core;
    Handle<Pellworth::AppManagers::MGame> _game;
    /// The running steering streams.
    CompositeDisposable botsDisposables;
};

} // namespace Vantoru::Corvane::Systems
