/*
 * Describes InfosCreator to the engine as a Behaviour that lists no fields.
 */
#include "framework/utils/creators/InfosCreator.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

ENGINE_DESCRIBE(InfosCreator, Behaviour, "Tarnwick.Common.Creator.InfosCreator") {}

} // namespace Tarnwick::Common::Creator
