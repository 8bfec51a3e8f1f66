/*
 * Logs the number of infos in its list on each update; with one info type, the hook takes a single
 * list.
 */
#include "infosystems/examples/ExampleSystem1.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::InfoSystems::Example {

ENGINE_DESCRIBE(ExampleSystem1, SystemImplementation::BaseSystemCore<>,
                "Tarnwick.Common.InfoSystems.Example.ExampleSystem1") {}

void ExampleSystem1::OnUpdate(float /*dt*/, InfoList<ExampleInfo1> infos1) {
    Log::Info("\t [EMIS1] -> info1count={};", infos1.Count());
}

} // namespace Tarnwick::Common::InfoSystems::Example
