/*
 * Describes the wreck's references to its own parts, which let other code colour it, pose it and
 * blow it apart.
 */
#include "gameplay/components/CDestroyedTower.h"

#include "engine/content/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Vantoru::Tressel::Components {

ENGINE_DESCRIBE(CDestroyedTower, EntityComponent<CDestroyedTower>, "Vantoru.Tressel.Components.CDestroyedTower") {
    type.Field("decoratedMesh", &CDestroyedTower::decoratedMesh);
    type.Field("explosionPoint", &CDestroyedTower::explosionPoint);
    // Counterpart of CUnitInfo::rotatePart, whose pose it takes over.
    type.Field("rotatePart", &CDestroyedTower::rotatePart);
}

} // namespace Vantoru::Tressel::Components
