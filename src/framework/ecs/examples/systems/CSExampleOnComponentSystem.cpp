/*
 * Shows two hooks of a component system: registration starts a delayed log line for one component,
 * and the update walks the components held at that moment.
 */
#include "framework/ecs/examples/systems/CSExampleOnComponentSystem.h"

#include "engine/content/Describe.h"
#include "engine/reactive/Streams.h"

namespace Ombrix::Examples::Systems {

using Components::CExampleComponent1;

ENGINE_DESCRIBE(CSExampleOnComponentSystem, OnEntitySystem, "Ombrix.Examples.Systems.CSExampleOnComponentSystem") {
    type.Field("LogUpdateMessages", &CSExampleOnComponentSystem::LogUpdateMessages);
}

// Either the component's disabling or the system's cancels the line.
void CSExampleOnComponentSystem::OnComponentRegistered(Handle<CExampleComponent1> component) {
    // The log text below spells out this number by hand, so the two must change together.
    constexpr double DelaySeconds = 5;
    Streams::Timer(DelaySeconds)
        .Subscribe([component] {
            Log::Info("[CSExampleOnComponentSystem]: {} was registered 5 second ago", component->Owner().Name());
        })
        .AddTo(component->LifetimeDisposables)
        .AddTo(LifetimeDisposables);
}

void CSExampleOnComponentSystem::OnSystemUpdate() {
    for (const Handle<CExampleComponent1> component : AffectedComponents()) {
        // Read anew for each component, so a change of the flag takes effect without registering
        // again.
        if (LogUpdateMessages) {
            Log::Info("[CSExampleOnComponentSystem]: {} update", component->Owner().Name());
        }
    }
}

} // namespace Ombrix::Examples::Systems
