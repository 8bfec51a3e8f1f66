#pragma once

#include "framework/managers/Manager.h"

#include <set>
#include <vector>

namespace Vantoru::Corvane::Components {
class CBulletInfo;
}

namespace Vantoru::Pellworth {

/// Hands out pooled bullets. They live under the pool's object, outside the levels, and are never destroyed.
class MBulletsPool : public Tarnwick::Common::ManagersCore::Manager<MBulletsPool> {
    ENGINE_TYPE(MBulletsPool);

public:
    /// The first free bullet of the list, switched on; a new one when every bullet is in flight.
    Handle<Corvane::Components::CBulletInfo> GetBullet();

    const std::vector<Handle<Corvane::Components::CBulletInfo>>& Bullets() const { return _bulletsPool; }

private:
    friend class Corvane::Components::CBulletInfo;

    /// A bullet's object has been switched off.
    void NoteFree(std::size_t index) { _freeIndices.insert(index); }

    Handle<Corvane::Components::CBulletInfo> _bulletPref;
    std::vector<Handle<Corvane::Components::CBulletInfo>> _bulletsPool;
    /// Places in the list of bullets that were free when last heard of; each is checked again before use.
    std::set<std::size_t> _freeIndices;
};

} // namespace Vantoru::Pellworth
