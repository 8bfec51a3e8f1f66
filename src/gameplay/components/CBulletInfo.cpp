/*
 * Describes a bullet's fields and returns the bullet to its pool once its object goes inactive.
 * The pool handle and index are not described, as they belong to the running pool.
 */
#include "gameplay/components/CBulletInfo.h"

#include "engine/content/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/systems/MBulletsPool.h"

namespace Vantoru::Corvane::Components {

ENGINE_DESCRIBE(CBulletInfo, EntityComponent<CBulletInfo>, "Vantoru.Corvane.Components.CBulletInfo") {
    type.Field("direction", &CBulletInfo::direction);
    type.Field("ownerCrowd", &CBulletInfo::ownerCrowd);
    type.Field("fire", &CBulletInfo::fire);
    type.Field("mesh", &CBulletInfo::mesh);
}

void CBulletInfo::OnComponentDisable() {
    // Disabling the component alone does not free the bullet while its object is still active, and
    // a bullet without a pool has nobody to tell.
    if (_pool && !Owner().ActiveInHierarchy()) {
        _pool->NoteFree(_poolIndex);
    }
}

} // namespace Vantoru::Corvane::Components
