/*
 * Describes SystemsCreator to the engine as a Behaviour that lists no fields.
 */
#include "framework/utils/creators/SystemsCreator.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

ENGINE_DESCRIBE(SystemsCreator, Behaviour, "Tarnwick.Common.Creator.SystemsCreator") {}

} // namespace Tarnwick::Common::Creator
