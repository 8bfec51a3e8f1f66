#pragma once

#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/systems/TargetSearch.h"

namespace Vantoru::Pellworth {
class MBulletsPool;
namespace Configs {
class CoreConfig;
}
namespace AppManagers {
class MGame;
class MWorld;
} // namespace AppManagers
} // namespace Vantoru::Pellworth

namespace Vantoru::Corvane::Systems {

/// Makes units fight on their own: each frame every living unit aims at the nearest living enemy in range, turns
/// towards it and fires a pooled bullet when it faces it and is not reloading.
class CSUnitsInteraction : public Ombrix::Core::OnComponentSystem<Components::CUnitInfo> {
    ENGINE_TYPE(CSUnitsInteraction);

private:
    using UnitHandle = Handle<Components::CUnitInfo>;

    Task<> OnSystemEnable() override;
    void OnComponentRegistered(UnitHandle unit) override;

    void HandleSearchEnemies();
    void HandleAttack(const UnitHandle& unit);
    void HandleRotations(const UnitHandle& unit) const;

    Handle<Pellworth::Configs::CoreConfig> _core;
    Handle<Pellworth::AppManagers::MWorld> _world;
    Handle<Pellworth::AppManagers::MGame> _game;
    Handle<Pellworth::MBulletsPool> _bulletsPool;

    TargetSearch _search;
    std::vector<UnitHandle> _units;
    std::vector<TargetSearch::Seeker> _seekers;
    std::vector<int> _targets;
};

} // namespace Vantoru::Corvane::Systems
