#include "framework/RegisterTypes.h"

#include "framework/ecs/EntitiesContainer.h"
#include "framework/ecs/SystemsContainer.h"
#include "framework/logging/VantoruLog.h"
#include "framework/managers/ManagersContainer.h"
#include "framework/modules/input/MInput.h"
#include "framework/utils/CoroutineManager.h"

namespace Tarnwick::Common {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Druskel::Utilities::MBWithLog, Vantoru::Utils::VantoruLog, ManagersCore::ManagersContainer>();
    types.Add<Ombrix::Core::Entity, Ombrix::Core::EntitiesContainer, Ombrix::Core::SystemsContainer>();
    types.Add<Vantoru::Utils::CoroutineManager, Modules::Input::MInput>();

    types.AddLoadHook(LoadPhase::BeforeFirstScene, Vantoru::Utils::VantoruLog::Init);
    types.AddLoadHook(LoadPhase::AfterFirstScene, Vantoru::Utils::CoroutineManager::Init);
    types.AddLoadHook(LoadPhase::AfterFirstScene, Ombrix::Core::BaseSystem::RegisterAutomatically);
}

} // namespace Tarnwick::Common
