/*
 * Describes InfoCleaner to the engine as a Behaviour without described fields.
 */
#include "framework/utils/creators/InfoCleaner.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

ENGINE_DESCRIBE(InfoCleaner, Behaviour, "Tarnwick.Common.Creator.InfoCleaner") {}

} // namespace Tarnwick::Common::Creator
