/*
 * Logs the registrations of two of its five info types and, on each update, the sizes of all five
 * lists.
 */
#include "infosystems/examples/ExampleSystem2.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::InfoSystems::Example {

ENGINE_DESCRIBE(ExampleSystem2, SystemImplementation::BaseSystemCore<>,
                "Tarnwick.Common.InfoSystems.Example.ExampleSystem2") {}

// Hook 2 belongs to the third type argument, counted from zero.
void ExampleSystem2::OnInfo2Registered(ExampleInfo3& info) {
    Log::Info("[ExampleSystem2]: new info3 of {} with floatProperty={} registered.", info.Owner().Name(),
              info.floatProperty);
}

void ExampleSystem2::OnInfo4Registered(ExampleInfo5& info) {
    Log::Info("[ExampleSystem2]: new info5 of {} with intProperty={} registered.", info.Owner().Name(),
              info.intProperty);
}

// With two `ExampleInfo1` listed and nothing else, the line shows info1count=2 and 0 for the other
// four.
void ExampleSystem2::OnUpdate(float /*dt*/, InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2,
                              InfoList<ExampleInfo3> infos3, InfoList<ExampleInfo4> infos4,
                              InfoList<ExampleInfo5> infos5) {
    Log::Info("\t [EMIS] -> info1count={}; info2count={}; info3count={}; info4count={}; info5count={};", infos1.Count(),
              infos2.Count(), infos3.Count(), infos4.Count(), infos5.Count());
}

} // namespace Tarnwick::Common::InfoSystems::Example
