/*
 * Selects its entities through an attribute of the type description and hands each one to the
 * shared counting code with a step of 1. The hooks themselves hold no state; the count lives in
 * the entity's component.
 */
#include "framework/ecs/examples/systems/ESExampleOnEntitySystem1.h"

#include "engine/content/Describe.h"
#include "framework/ecs/examples/components/CExampleComponent1.h"
#include "framework/ecs/examples/components/CExampleComponent2.h"
#include "framework/ecs/examples/components/CExampleComponent3.h"
#include "framework/ecs/examples/systems/ExampleCounting.h"

namespace Ombrix::Examples::Systems {

using namespace Components;

namespace {
constexpr std::string_view Tag = "ESExampleOnEntitySystem1";
}

ENGINE_DESCRIBE(ESExampleOnEntitySystem1, OnEntitySystem, "Ombrix.Examples.Systems.ESExampleOnEntitySystem1") {
    // The counting code uses the first two components without a check, so they must stay in this
    // list.
    type.Attribute(
        Core::OnEntitiesWithComponents{Core::TypesOf<CExampleComponent1, CExampleComponent2, CExampleComponent3>()});
}

Task<> ESExampleOnEntitySystem1::OnSystemEnable() {
    Log::Info("[{}]: system initialization finished", Tag);
    // Makes the function a coroutine, although it waits for nothing.
    co_return;
}

void ESExampleOnEntitySystem1::OnEntityRegistered(Handle<Core::Entity> entity) {
    ExampleCounting::Register(*this, Tag, entity, 1);
}

void ESExampleOnEntitySystem1::OnEntityUnregistered(Handle<Core::Entity> entity) {
    ExampleCounting::LogUnregistered(Tag, entity);
}

} // namespace Ombrix::Examples::Systems
