/*
 * Describes an info's private float to the engine, under the same name as the member.
 */
#include "infosystems/examples/ExampleInfo2.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::InfoSystems::Example {

ENGINE_DESCRIBE(ExampleInfo2, BaseInfoCore<void>, "Tarnwick.Common.InfoSystems.Example.ExampleInfo2") {
    type.Field("_floatProperty", &ExampleInfo2::_floatProperty);
}

} // namespace Tarnwick::Common::InfoSystems::Example
