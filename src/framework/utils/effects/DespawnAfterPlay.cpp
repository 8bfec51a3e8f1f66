/*
 * Looks up the pool and the particle effect once, at creation, then polls the effect each frame
 * until it ends.
 */
#include "framework/utils/effects/DespawnAfterPlay.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SpawnPool.h"

namespace Tarnwick::Common {

ENGINE_DESCRIBE(DespawnAfterPlay, Behaviour, "Tarnwick.Common.DespawnAfterPlay") {}

void DespawnAfterPlay::WhenCreated() {
    _spawnPool = SpawnPool::Find(PoolName);
    _ps = GetComponent<ParticleSystem>();
}

void DespawnAfterPlay::EachFrame() {
    // Without a particle system nothing counts as finished, so the object stays.
    if (!_ps || _ps->IsAlive()) {
        return;
    }
    if (_spawnPool) {
        _spawnPool->Despawn(Owner());
    } else {
        Destroy(Owner());
    }
}

} // namespace Tarnwick::Common
