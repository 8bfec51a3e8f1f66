/*
 * Ties the text names of the attribution settings to the controller's members, for the scene to
 * fill in.
 */
#include "framework/modules/attribution/AdjustManualController.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Modules::Attribution {

ENGINE_DESCRIBE(AdjustManualController, Behaviour, "Tarnwick.Common.Modules.Attribution.AdjustManualController") {
    // Each token set is one nested value, whose own names come from PlatformTokenData::Fields.
    type.Field("_iosTokenData", &AdjustManualController::_iosTokenData);
    type.Field("_androidTokenData", &AdjustManualController::_androidTokenData);
    type.Field("_disableLogic", &AdjustManualController::_disableLogic);
    type.Field("_environment", &AdjustManualController::_environment);
    type.Field("_logLevel", &AdjustManualController::_logLevel);
}

} // namespace Tarnwick::Common::Modules::Attribution
