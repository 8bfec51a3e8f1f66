/*
 * Describes ModuleManagersCreator to the engine as a Behaviour with an empty field list.
 */
#include "framework/utils/creators/ModuleManagersCreator.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

ENGINE_DESCRIBE(ModuleManagersCreator, Behaviour, "Tarnwick.Common.Creator.ModuleManagersCreator") {}

} // namespace Tarnwick::Common::Creator
