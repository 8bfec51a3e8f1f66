/*
 * Describes a crowd's settings and scene references. The reactive members, the unit list and the
 * tweens are not described, so they begin at their defaults and fill during play.
 */
#include "gameplay/components/CCrowdInfo.h"

#include "engine/content/Describe.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Transform.h"

namespace Vantoru::Corvane::Components {

ENGINE_DESCRIBE(CCrowdInfo, EntityComponent<CCrowdInfo>, "Vantoru.Corvane.Components.CCrowdInfo") {
    type.Field("unitsContainer", &CCrowdInfo::unitsContainer);
    type.Field("crowdColors", &CCrowdInfo::crowdColors);
    type.Field("recruitCollider", &CCrowdInfo::recruitCollider);
    type.Field("zOffset", &CCrowdInfo::zOffset);
    type.Field("userName", &CCrowdInfo::userName);
    // A value above 0 makes the crowd start boosted: with 3, IsPoweredUp holds until three seconds
    // have been counted off.
    type.Field("boostTime", &CCrowdInfo::boostTime);
    type.Field("boostFx", &CCrowdInfo::boostFx);
    type.Field("addText", &CCrowdInfo::addText);
    type.Field("deadFx", &CCrowdInfo::deadFx);
    type.Field("attackRadius", &CCrowdInfo::attackRadius);
    type.Field("reloadTime", &CCrowdInfo::reloadTime);
}

} // namespace Vantoru::Corvane::Components
