/*
 * Writes a log line from each hook of a system over two info types: its enabling and disabling,
 * infos coming and going, and both kinds of update. It keeps no state of its own; what it logs
 * comes from the info or the lists handed to the hook.
 */
#include "infosystems/examples/ExampleSystem.h"

#include "engine/content/Describe.h"
#include "framework/extensions/TimeSpanExtension.h"

namespace Tarnwick::Common::InfoSystems::Example {

using namespace std::chrono_literals;

ENGINE_DESCRIBE(ExampleSystem, SystemImplementation::BaseSystemCore<>,
                "Tarnwick.Common.InfoSystems.Example.ExampleSystem") {}

Task<> ExampleSystem::OnSystemEnable() {
    Log::Info("[ExampleSystem]: ExampleSystem started enabling.");
    // The second message appears only once this wait has ended.
    co_await Extensions::TimeSpanExtension::GetAwaiter(3s);
    Log::Info("[ExampleSystem]: ExampleSystem is enabled.");
}

void ExampleSystem::OnSystemDisable() {
    Log::Info("[ExampleSystem]: ExampleSystem disabled.");
}

// Names the owner too, which helps to tell apart infos with equal values.
void ExampleSystem::OnInfo0Registered(ExampleInfo1& info) {
    Log::Info("[ExampleSystem]: new info1 with IntProperty={} registered. ({})", info.IntProperty(),
              info.Owner().Name());
}

void ExampleSystem::OnInfo1Registered(ExampleInfo2& info) {
    Log::Info("[ExampleSystem]: new info2 with FloatProperty={} registered.", info.FloatProperty());
}

// Logs the value held at removal: an info registered with 1 and later set to 5 is reported here
// with 5.
void ExampleSystem::OnInfo0Removed(ExampleInfo1& info) {
    Log::Info("[ExampleSystem]: info1 with IntProperty={} was removed.", info.IntProperty());
}

void ExampleSystem::OnInfo1Removed(ExampleInfo2& info) {
    Log::Info("[ExampleSystem]: info2 with FloatProperty={} was removed.", info.FloatProperty());
}

void ExampleSystem::OnUpdate(float /*dt*/, InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2) {
    Log::Info("[ExampleSystem]: on update actions on {} of infos1 and {} of infos2.", infos1.Count(), infos2.Count());
}

// Unlike `OnUpdate`, this takes no time step.
void ExampleSystem::OnFixedUpdate(InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2) {
    Log::Info("[ExampleSystem]: on fixed update actions on {} of infos1 and {} of infos2.", infos1.Count(),
              infos2.Count());
}

} // namespace Tarnwick::Common::InfoSystems::Example
