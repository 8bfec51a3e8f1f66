/*
 * Describes UIWindowsCreator to the engine with two fields: the next window's parameters and the
 * tools' trigger value.
 */
#include "framework/utils/creators/UIWindowsCreator.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

ENGINE_DESCRIBE(UIWindowsCreator, Behaviour, "Tarnwick.Common.Creator.UIWindowsCreator") {
    type.Field("NewUI", &UIWindowsCreator::NewUI);
    type.Field("DoIt", &UIWindowsCreator::DoIt);
}

} // namespace Tarnwick::Common::Creator
