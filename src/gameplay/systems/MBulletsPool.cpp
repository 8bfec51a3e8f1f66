/*
 * Reuses switched-off bullets before creating new ones. Bullets report their place in the list
 * when they become free, and the set of those places is tried in ascending order.
 */
#include "gameplay/systems/MBulletsPool.h"

#include "engine/content/Describe.h"
#include "engine/scene/Instantiate.h"
#include "gameplay/components/CBulletInfo.h"

namespace Vantoru::Pellworth {

using Corvane::Components::CBulletInfo;

ENGINE_DESCRIBE(MBulletsPool, Manager<MBulletsPool>, "Vantoru.Pellworth.MBulletsPool") {
    type.Field("_bulletPref", &MBulletsPool::_bulletPref);
}

Handle<CBulletInfo> MBulletsPool::GetBullet() {
    while (!_freeIndices.empty()) {
        const std::size_t index = *_freeIndices.begin();
        // The place is removed before the check, so a stale entry, whose bullet is gone or active
        // again, is dropped and the loop moves on.
        _freeIndices.erase(_freeIndices.begin());
        const Handle<CBulletInfo> bullet = _bulletsPool[index];
        if (bullet && !bullet->Owner().ActiveInHierarchy()) {
            bullet->Owner().SetActive(true);
            return bullet;
        }
    }
    const Handle<CBulletInfo> bullet = Instantiate(_bulletPref, Handle<Transform>(GetTransform()));
    bullet->_pool = *this;
    // The size before the append is the place the bullet is about to take: 0 for the first one.
    // The list only grows, so this place stays valid.
    bullet->_poolIndex = _bulletsPool.size();
    _bulletsPool.push_back(bullet);
    return bullet;
}

} // namespace Vantoru::Pellworth
