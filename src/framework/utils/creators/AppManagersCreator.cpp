/*
 * Registers the type description that goes with this component's dotted name; it has no fields.
 */
#include "framework/utils/creators/AppManagersCreator.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

ENGINE_DESCRIBE(AppManagersCreator, Behaviour, "Tarnwick.Common.Creator.AppManagersCreator") {}

} // namespace Tarnwick::Common::Creator
