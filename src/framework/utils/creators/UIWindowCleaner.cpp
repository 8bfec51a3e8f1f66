/*
 * Describes UIWindowCleaner to the engine as a Behaviour that lists no fields.
 */
#include "framework/utils/creators/UIWindowCleaner.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

ENGINE_DESCRIBE(UIWindowCleaner, Behaviour, "Tarnwick.Common.Creator.UIWindowCleaner") {}

} // namespace Tarnwick::Common::Creator
