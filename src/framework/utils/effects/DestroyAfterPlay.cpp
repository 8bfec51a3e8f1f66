/*
 * Finds the particle effect on the first frame and polls it on each frame after that.
 */
#include "framework/utils/effects/DestroyAfterPlay.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Tarnwick::Common {

ENGINE_DESCRIBE(DestroyAfterPlay, Behaviour, "Tarnwick.Common.DestroyAfterPlay") {}

void DestroyAfterPlay::FirstFrame() {
    _ps = GetComponent<ParticleSystem>();
}

void DestroyAfterPlay::EachFrame() {
    // An object without a particle system is kept.
    if (_ps && !_ps->IsAlive()) {
        Destroy(Owner());
    }
}

} // namespace Tarnwick::Common
