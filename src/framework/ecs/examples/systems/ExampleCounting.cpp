/*
 * Links the command of one component to the number of another, with the step and the log tag
 * supplied by the calling system.
 */
#include "framework/ecs/examples/systems/ExampleCounting.h"

#include "framework/ecs/examples/components/CExampleComponent1.h"
#include "framework/ecs/examples/components/CExampleComponent2.h"

namespace Ombrix::Examples::Systems {

using Components::CExampleComponent1;
using Components::CExampleComponent2;

void ExampleCounting::Register(Core::OnEntitySystem& system, std::string_view tag, Handle<Core::Entity> entity,
                               int step) {
    Log::Info("[{}]: {} was registered", tag, entity->Owner().Name());
    // Both lookups are used unchecked: the caller's filter must require the two components.
    const Handle<CExampleComponent2> counter = entity->EComponent<CExampleComponent2>();
    const Disposable counting = entity->EComponent<CExampleComponent1>()->ExampleRC.Subscribe(
        [counter, step] { counter->ExampleIntProperty += step; });
    system.AddToEntityDisposable(entity, counting);
}

void ExampleCounting::LogUnregistered(std::string_view tag, Handle<Core::Entity> entity) {
    Log::Info("[{}]: {} was unregistered", tag, entity->Owner().Name());
}

} // namespace Ombrix::Examples::Systems
