/*
 * Describes the untyped info base to the engine, without fields of its own.
 */
#include "infosystems/infos/BaseInfo.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::InfoSystems {

ENGINE_DESCRIBE(BaseInfo<void>, InfoImplementation::BaseInfoCore<void>, "Tarnwick.Common.InfoSystems.BaseInfo") {}

} // namespace Tarnwick::Common::InfoSystems
