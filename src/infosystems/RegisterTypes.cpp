/*
 * Fills a type registry in three steps: the framework's types, the info systems' own, then the
 * examples.
 */
#include "infosystems/RegisterTypes.h"

#include "framework/RegisterTypes.h"
#include "infosystems/examples/ExampleInfo1.h"
#include "infosystems/examples/ExampleInfo2.h"
#include "infosystems/examples/ExampleInfo3.h"
#include "infosystems/examples/ExampleInfo4.h"
#include "infosystems/examples/ExampleInfo5.h"
#include "infosystems/examples/ExampleSystem.h"
#include "infosystems/examples/ExampleSystem1.h"
#include "infosystems/examples/ExampleSystem2.h"

namespace Tarnwick::Common::InfoSystems {

void RegisterTypes(TypeRegistry& types) {
    Tarnwick::Common::RegisterTypes(types);
    // `BaseInfo<>` stands for `BaseInfo<void>`, the untyped form that has a description of its
    // own.
    types.Add<SystemImplementation::Infos, BaseInfo<>, BaseSystem<>>();
    // Listed one by one: a new example info or system has to be added by hand.
    types.Add<Example::ExampleInfo1, Example::ExampleInfo2, Example::ExampleInfo3, Example::ExampleInfo4,
              Example::ExampleInfo5, Example::ExampleSystem, Example::ExampleSystem1, Example::ExampleSystem2>();
}

} // namespace Tarnwick::Common::InfoSystems
