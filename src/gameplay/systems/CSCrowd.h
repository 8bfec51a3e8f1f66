#pragma once

#include "engine/core/OrderedSet.h"
#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CCrowdInfo.h"
#include "shell/configs/MatAndColors.h"

#include <vector>

namespace Vantoru::Pellworth {
class MBulletsPool;
namespace Configs {
class CoreConfig;
}
namespace AppManagers {
class MCamera;
class MGame;
class MWorld;
} // namespace AppManagers
} // namespace Vantoru::Pellworth

namespace Vantoru::Corvane::Systems {

/// Owns the crowds: names and colours them, moves them inside the arena, keeps their units on rings, takes units in
/// and lets dead ones go, counts down their boost, shows their pop-ups and fires the player's victory salvo.
class CSCrowd : public Ombrix::Core::OnComponentSystem<Components::CCrowdInfo> {
    ENGINE_TYPE(CSCrowd);

public:
    /// Units on ring `circleId`: 1 in the middle, then `unitsBase` doubling outwards.
    static int CircleCapacity(int circleId, int unitsBase);
    /// Units on rings 0 to `circlesCount` together.
    static int GetAllCirclesCapacity(int circlesCount, int unitsBase);
    /// The direction of place `id` of `count` on a ring: (sin a, 0, cos a), a = id × 2π / count.
    static Vec3 CalculatePosition(int id, int count);

private:
    using CrowdHandle = Handle<Components::CCrowdInfo>;
    using UnitHandle = Handle<Components::CUnitInfo>;

    Task<> OnSystemEnable() override;
    void OnComponentRegistered(CrowdHandle crowd) override;
    void OnComponentUnregistered(CrowdHandle crowd) override;
    /// Lays out the crowds whose units changed during the frame, once each.
    void OnSystemLateUpdate() override;

    /// Holds a per-crowd subscription in the system's set and in the crowd's.
    void Hold(Components::CCrowdInfo& crowd, const Disposable& subscription);
    void NameAndColour(Components::CCrowdInfo& crowd);
    void HandleMovementAndRotation(CrowdHandle crowd);
    void Move(Components::CCrowdInfo& crowd, float limit, float speed, float turnSpeed) const;
    void HandleUnitsRecruitment(CrowdHandle crowd);
    void Join(CrowdHandle crowd, UnitHandle unit);
    void Leave(CrowdHandle crowd, UnitHandle unit);
    void ReturnUnitToPool(UnitHandle unit);
    void RecalculateUnitsPosition(CrowdHandle crowd);
    Vec2 GetCrowdScreen(const Components::CCrowdInfo& crowd) const;
    void HandleBoost();
    static void ShowPopUp(CrowdHandle crowd, const std::string& text);
    void ShootInSky(const std::vector<UnitHandle>& units);
    Handle<Transform> BulletsContainer() const;

    Handle<Pellworth::Configs::CoreConfig> _core;
    Handle<Pellworth::AppManagers::MWorld> _world;
    Handle<Pellworth::AppManagers::MCamera> _cam;
    Handle<Pellworth::AppManagers::MGame> _game;
    Handle<Pellworth::MBulletsPool> _bulletsPool;
    int _unitLayer = 0;
    /// Bot names handed out and not yet released.
    std::vector<std::string> usedNames;
    std::vector<Pellworth::Configs::MatAndColors> usedSetups;
    /// The running salvo streams.
    CompositeDisposable _intervalDisps;
    /// Crowds whose units changed since the last layout.
    OrderedSet<CrowdHandle> _unsettled;
};

} // namespace Vantoru::Corvane::Systems
