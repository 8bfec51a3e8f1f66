/*
 * Registers the system base without info types under its type name, with no fields.
 */
#include "infosystems/systems/BaseSystem.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::InfoSystems {

ENGINE_DESCRIBE(BaseSystem<>, SystemImplementation::BaseSystemCore<>, "Tarnwick.Common.InfoSystems.BaseSystem") {}

} // namespace Tarnwick::Common::InfoSystems
