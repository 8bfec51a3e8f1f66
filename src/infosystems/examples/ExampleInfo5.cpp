/*
 * Describes an info's one public int, a field the registration log of `ExampleSystem2` prints.
 */
#include "infosystems/examples/ExampleInfo5.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::InfoSystems::Example {

ENGINE_DESCRIBE(ExampleInfo5, BaseInfoCore<void>, "Tarnwick.Common.InfoSystems.Example.ExampleInfo5") {
    type.Field("intProperty", &ExampleInfo5::intProperty);
}

} // namespace Tarnwick::Common::InfoSystems::Example
