/*
 * Describes a bot crowd's sight, its link to the crowd it steers and its steering state.
 */
#include "gameplay/components/CBotCrowdInfo.h"

#include "engine/content/Describe.h"
#include "gameplay/components/CCrowdInfo.h"

namespace Vantoru::Corvane::Components {

ENGINE_DESCRIBE(CBotCrowdInfo, EntityComponent<CBotCrowdInfo>, "Vantoru.Corvane.Components.CBotCrowdInfo") {
    type.Field("viewRadius", &CBotCrowdInfo::viewRadius);
    type.Field("crowd", &CBotCrowdInfo::crowd);
    // A starting value of 2 holds back the first change of direction for two seconds of wandering.
    type.Field("directionChangeTime", &CBotCrowdInfo::directionChangeTime);
    type.Field("rightSided", &CBotCrowdInfo::rightSided);
    type.Field("sideCoef", &CBotCrowdInfo::sideCoef);
}

} // namespace Vantoru::Corvane::Components
