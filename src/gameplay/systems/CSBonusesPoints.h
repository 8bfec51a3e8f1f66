#pragma once

#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CSpawnPoint.h"

namespace Vantoru::Corvane::Components {
class CCrowdInfo;
class CUnitInfo;
} // namespace Vantoru::Corvane::Components

namespace Vantoru::Tressel::Components {
class CDestroyedTower;
}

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

/// Sets bonus points up, gives their bonus to the first crowd that touches them, runs turret deaths and brings the
/// points back after their cool-down while the level's budget lasts.
class CSBonusesPoints : public Ombrix::Core::OnComponentSystem<Components::CSpawnPoint> {
    ENGINE_TYPE(CSBonusesPoints);

private:
    using PointHandle = Handle<Components::CSpawnPoint>;
    using CrowdHandle = Handle<Components::CCrowdInfo>;

    Task<> OnSystemEnable() override;
    void OnComponentRegistered(PointHandle point) override;
    void OnComponentUnregistered(PointHandle point) override;

    void HandlePointsCollision(const PointHandle& spawnPoint);
    void HandleDifferentBonuses(const PointHandle& point) const;
    void PickUp(const PointHandle& point, const CrowdHandle& crowd);
    void RaiseTurret(const PointHandle& point, const CrowdHandle& crowd);
    void DestroyTurret(const PointHandle& point, const Handle<Components::CUnitInfo>& turret, const CrowdHandle& crowd);
    /// Poses and colours the wreck like the turret, throws what lies about, and lets the wreck fall away later.
    void Wreck(const Handle<Tressel::Components::CDestroyedTower>& wreck, const Handle<Components::CUnitInfo>& turret,
               const CrowdHandle& crowd) const;
    void AddUnits(const PointHandle& point, const CrowdHandle& crowd, int count) const;
    void ReloadSpawnPoint(const PointHandle& spawnPoint);
    Handle<Transform> BulletsContainer() const;

    int _crowdLayer = 0;
    int _unitLayer = 0;
    Handle<Pellworth::Configs::CoreConfig> _core;
    Handle<Pellworth::AppManagers::MWorld> _world;
    Handle<Pellworth::AppManagers::MGame> _game;
};

} // namespace Vantoru::Corvane::Systems
