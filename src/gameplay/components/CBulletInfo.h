#pragma once

#include "framework/ecs/EntityComponent.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Vantoru::Pellworth {
class MBulletsPool;
}

namespace Vantoru::Corvane::Components {

class CCrowdInfo;

/// A pooled projectile. It is free while its object is inactive.
class CBulletInfo : public Ombrix::Core::EntityComponent<CBulletInfo> {
    ENGINE_TYPE(CBulletInfo);

public:
    /// Times the bullet speed, per second: 1 for a unit's shot, 2 for a salvo shot.
    Vec3 direction{0};
    /// Its units are not hit.
    Handle<CCrowdInfo> ownerCrowd;
    /// The look of a boosted shot.
    Handle<ParticleSystem> fire;
    /// Wears the shooter's unit material.
    Handle<MeshRenderer> mesh;

private:
    friend class Pellworth::MBulletsPool;

    /// Tells the pool that the bullet is free again.
    void OnComponentDisable() override;

    Handle<Pellworth::MBulletsPool> _pool;
    /// Its place in the pool's list.
    std::size_t _poolIndex = 0;
};

} // namespace Vantoru::Corvane::Components
