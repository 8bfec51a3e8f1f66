/*
 * Describes a trap's kind, its moving body and the limits of its motion.
 */
#include "gameplay/components/CTrapInfo.h"

#include "engine/content/Describe.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

namespace Vantoru::Corvane::Components {

ENGINE_DESCRIBE(CTrapInfo, EntityComponent<CTrapInfo>, "Vantoru.Corvane.Components.CTrapInfo") {
    type.Field("trapType", &CTrapInfo::trapType);
    type.Field("movingPart", &CTrapInfo::movingPart);
    type.Field("endPoint", &CTrapInfo::endPoint);
    // With loops of one second, 360 gives one full turn per second and 180 half a turn.
    type.Field("rotateSpeed", &CTrapInfo::rotateSpeed);
}

} // namespace Vantoru::Corvane::Components
