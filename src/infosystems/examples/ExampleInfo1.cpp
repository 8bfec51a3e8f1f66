/*
 * Describes an info with one int and holds back its registration with a wait in the enabling step.
 */
#include "infosystems/examples/ExampleInfo1.h"

#include "engine/content/Describe.h"
#include "framework/extensions/TimeSpanExtension.h"

namespace Tarnwick::Common::InfoSystems::Example {

using namespace std::chrono_literals;

ENGINE_DESCRIBE(ExampleInfo1, BaseInfoCore<void>, "Tarnwick.Common.InfoSystems.Example.ExampleInfo1") {
    type.Field("_intProperty", &ExampleInfo1::_intProperty);
}

Task<> ExampleInfo1::OnInfoEnable() {
    Log::Info("[ExampleInfo1]: ExampleInfo1 started enabling.");
    // Disabling the info during this wait clears `LifetimeDisposables`, which drops the pending
    // registration.
    co_await Extensions::TimeSpanExtension::GetAwaiter(2s);
    Log::Info("[ExampleInfo1]: ExampleInfo1 is enabled.");
}

} // namespace Tarnwick::Common::InfoSystems::Example
