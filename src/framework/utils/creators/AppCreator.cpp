/*
 * Registers the component's type description under its dotted name, with no fields.
 */
#include "framework/utils/creators/AppCreator.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

ENGINE_DESCRIBE(AppCreator, Behaviour, "Tarnwick.Common.Creator.AppCreator") {}

} // namespace Tarnwick::Common::Creator
