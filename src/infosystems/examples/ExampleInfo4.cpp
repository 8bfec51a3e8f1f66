/*
 * Describes an info's public int to the engine, under the same name as the member.
 */
#include "infosystems/examples/ExampleInfo4.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::InfoSystems::Example {

ENGINE_DESCRIBE(ExampleInfo4, BaseInfoCore<void>, "Tarnwick.Common.InfoSystems.Example.ExampleInfo4") {
    type.Field("intProperty", &ExampleInfo4::intProperty);
}

} // namespace Tarnwick::Common::InfoSystems::Example
