/*
 * Describes an info's public float to the engine, under the same name as the member.
 */
#include "infosystems/examples/ExampleInfo3.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::InfoSystems::Example {

ENGINE_DESCRIBE(ExampleInfo3, BaseInfoCore<void>, "Tarnwick.Common.InfoSystems.Example.ExampleInfo3") {
    type.Field("floatProperty", &ExampleInfo3::floatProperty);
}

} // namespace Tarnwick::Common::InfoSystems::Example
