/*
 * Describes SystemCleaner to the engine as a Behaviour that lists no fields.
 */
#include "framework/utils/creators/SystemCleaner.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

ENGINE_DESCRIBE(SystemCleaner, Behaviour, "Tarnwick.Common.Creator.SystemCleaner") {}

} // namespace Tarnwick::Common::Creator
