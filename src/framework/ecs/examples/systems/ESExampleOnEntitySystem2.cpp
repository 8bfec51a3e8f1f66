/*
 * Counts downwards on the entities it takes, through the same shared code as
 * ESExampleOnEntitySystem1 but with a step of -1. Which entities it takes, its order, its tags and
 * the system it requires are all declared as attributes of the type description. Enabling it
 * waits, to show an initialization that takes time.
 */
#include "framework/ecs/examples/systems/ESExampleOnEntitySystem2.h"

#include "engine/content/Describe.h"
#include "framework/ecs/examples/components/CExampleComponent1.h"
#include "framework/ecs/examples/components/CExampleComponent2.h"
#include "framework/ecs/examples/components/CExampleComponent3.h"
#include "framework/ecs/examples/systems/ESExampleOnEntitySystem1.h"
#include "framework/ecs/examples/systems/ExampleCounting.h"
#include "framework/extensions/TimeSpanExtension.h"

namespace Ombrix::Examples::Systems {

using namespace Components;
using namespace std::chrono_literals;

namespace {
constexpr std::string_view Tag = "ESExampleOnEntitySystem2";
}

ENGINE_DESCRIBE(ESExampleOnEntitySystem2, OnEntitySystem, "Ombrix.Examples.Systems.ESExampleOnEntitySystem2") {
    type.Attribute(Core::OnEntitiesWithComponents{Core::TypesOf<CExampleComponent1, CExampleComponent2>()});
    // ESExampleOnEntitySystem1 demands this component, so no entity matches both filters at the
    // same time.
    type.Attribute(Core::OnEntitiesWithoutComponents{Core::TypesOf<CExampleComponent3>()});
    type.Attribute(Core::SystemExecutionOrder(10));
    type.Attribute(Core::SystemTags{{"Tag1", "Tag2"}});
    type.Attribute(Core::RequireAnotherSystems{Core::TypesOf<ESExampleOnEntitySystem1>()});
}

Task<> ESExampleOnEntitySystem2::OnSystemEnable() {
    Log::Info("[{}]: system initialization started", Tag);
    // The rest of the function runs only after the wait, so the second log line marks the real end
    // of the initialization.
    co_await Extensions::TimeSpanExtension::GetAwaiter(2s);
    Log::Info("[{}]: system initialization finished", Tag);
}

void ESExampleOnEntitySystem2::OnEntityRegistered(Handle<Core::Entity> entity) {
    ExampleCounting::Register(*this, Tag, entity, -1);
}

void ESExampleOnEntitySystem2::OnEntityUnregistered(Handle<Core::Entity> entity) {
    ExampleCounting::LogUnregistered(Tag, entity);
}

} // namespace Ombrix::Examples::Systems
