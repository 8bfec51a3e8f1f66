#pragma once

#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CBulletInfo.h"

namespace Vantoru::Pellworth {
class MBulletsPool;
namespace Configs {
class CoreConfig;
}
namespace AppManagers {
class MGame;
}
} // namespace Vantoru::Pellworth

namespace Vantoru::Corvane::Systems {

/// Flies the bullets in straight lines; a bullet takes one point of health from the first unit of another crowd
/// that it touches and goes back to the pool.
class CSBulletsController : public Ombrix::Core::OnComponentSystem<Components::CBulletInfo> {
    ENGINE_TYPE(CSBulletsController);

private:
    using BulletHandle = Handle<Components::CBulletInfo>;

    Task<> OnSystemEnable() override;
    void OnComponentRegistered(BulletHandle bullet) override;

    void HandleMovement(const BulletHandle& bullet);
    void HandleCollision(const BulletHandle& bullet);
    static void ReturnBulletToPool(const BulletHandle& bullet);
    /// Frees every registered bullet.
    void ReturnAll();
    /// Frees every bullet that the pool has handed out, registered or not yet.
    void FreeThePool() const;

    Handle<Pellworth::Configs::CoreConfig> _core;
    Handle<Pellworth::AppManagers::MGame> _game;
    Handle<Pellworth::MBulletsPool> _pool;
    int _unitLayer = 0;
};

} // namespace Vantoru::Corvane::Systems
