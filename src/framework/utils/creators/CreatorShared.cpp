#include "framework/utils/creators/CreatorShared.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Creator {

// Describes the component as a plain Behaviour, adding no fields of its own.
ENGINE_DESCRIBE(CreatorShared, Behaviour, "Tarnwick.Common.Creator.CreatorShared") {}

} // namespace Tarnwick::Common::Creator
