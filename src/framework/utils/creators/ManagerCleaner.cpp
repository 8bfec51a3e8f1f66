/*
 * Describes ManagerCleaner to the engine as a Behaviour that lists no fields.
 */
#include "framework/utils/creators/ManagerCleaner.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

ENGINE_DESCRIBE(ManagerCleaner, Behaviour, "Tarnwick.Common.Creator.ManagerCleaner") {}

} // namespace Tarnwick::Common::Creator
