#include "framework/RegisterTypes.h"

#include "framework/ecs/EntitiesContainer.h"
#include "framework/ecs/SystemsContainer.h"
#include "framework/ecs/examples/components/CExampleComponent1.h"
#include "framework/ecs/examples/components/CExampleComponent2.h"
#include "framework/ecs/examples/components/CExampleComponent3.h"
#include "framework/ecs/examples/components/CRotatingThing.h"
#include "framework/ecs/examples/systems/CSExampleOnComponentSystem.h"
#include "framework/ecs/examples/systems/CSRotatingThing.h"
#include "framework/ecs/examples/systems/ESExampleOnEntitySystem1.h"
#include "framework/ecs/examples/systems/ESExampleOnEntitySystem2.h"
#include "framework/ecs/examples/systems/ESRotatingThing.h"
#include "framework/logging/VantoruLog.h"
#include "framework/managers/ManagersContainer.h"
#include "framework/modules/input/MInput.h"
#include "framework/modules/pool/MPool.h"
#include "framework/update/UpdateProvider.h"
#include "framework/utils/CoroutineManager.h"

namespace Tarnwick::Common {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Druskel::Utilities::MBWithLog, Vantoru::Utils::VantoruLog, ManagersCore::ManagersContainer>();
    types.Add<Ombrix::Core::Entity, Ombrix::Core::EntitiesContainer, Ombrix::Core::SystemsContainer>();
    types.Add<Vantoru::Utils::CoroutineManager, Modules::Input::MInput>();

    // The update relay, the pool facade's manager and the demonstrations of the entity-component-system.
    types.Add<UpdateProvider, Modules::Pools::MPool>();
    types.Add<Ombrix::Examples::Components::CRotatingThing, Ombrix::Examples::Components::CExampleComponent1,
              Ombrix::Examples::Components::CExampleComponent2, Ombrix::Examples::Components::CExampleComponent3>();
    types
        .Add<Ombrix::Examples::Systems::CSRotatingThing, Ombrix::Examples::Systems::ESRotatingThing,
             Ombrix::Examples::Systems::CSExampleOnComponentSystem, Ombrix::Examples::Systems::ESExampleOnEntitySystem1,
             Ombrix::Examples::Systems::ESExampleOnEntitySystem2>();

    types.AddLoadHook(LoadPhase::BeforeFirstScene, Vantoru::Utils::VantoruLog::Init);
    types.AddLoadHook(LoadPhase::AfterFirstScene, Vantoru::Utils::CoroutineManager::Init);
    types.AddLoadHook(LoadPhase::AfterFirstScene, Ombrix::Core::BaseSystem::RegisterAutomatically);
}

} // namespace Tarnwick::Common
