/*
 * Hands the framework's types and its load hooks to a type registry that the caller owns. The
 * types go in as template arguments, grouped by area, and the hooks follow as functions tied to a
 * load phase. Nothing is kept here between calls: all the results live in the registry. A type or
 * hook added to the framework's set needs its own entry here, and its declaration must be in
 * scope.
 */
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
#include "framework/modules/ads/IronSourceManager.h"
#include "framework/modules/attribution/AdjustManualController.h"
#include "framework/modules/iap/IAPExample.h"
#include "framework/modules/iap/IAPProductView.h"
#include "framework/modules/iap/Wallet.h"
#include "framework/modules/input/MInput.h"
#include "framework/modules/network/NetworkManager.h"
#include "framework/modules/notifications/MobileNotification.h"
#include "framework/modules/offlinebonus/OfflineBonusExample.h"
#include "framework/modules/offlinebonus/OfflineBonusX.h"
#include "framework/modules/pool/MPool.h"
#include "framework/update/UpdateProvider.h"
#include "framework/utils/CoroutineManager.h"
#include "framework/utils/authoring/CheatFoldouts.h"
#include "framework/utils/creators/AppCreator.h"
#include "framework/utils/creators/AppManagersCreator.h"
#include "framework/utils/creators/CreatorShared.h"
#include "framework/utils/creators/InfoCleaner.h"
#include "framework/utils/creators/InfosCreator.h"
#include "framework/utils/creators/ManagerCleaner.h"
#include "framework/utils/creators/ModuleManagersCreator.h"
#include "framework/utils/creators/SystemCleaner.h"
#include "framework/utils/creators/SystemsCreator.h"
#include "framework/utils/creators/UIWindowCleaner.h"
#include "framework/utils/creators/UIWindowsCreator.h"
#include "framework/utils/effects/DespawnAfterPlay.h"
#include "framework/utils/effects/DestroyAfterPlay.h"

namespace Tarnwick::Common {

void RegisterTypes(TypeRegistry& types) {
    // Some types, such as MBWithLog here and OfflineBonusConfig and IAPProduct below, have no
    // include named after them and arrive through another header. An include that seems unused may
    // therefore be needed by these lists.
    types.Add<Druskel::Utilities::MBWithLog, Vantoru::Utils::VantoruLog, ManagersCore::ManagersContainer>();
    // Namespaces.h opens only Engine to Tarnwick, so names from Ombrix, Druskel and Vantoru are
    // spelled out, while TypeRegistry and LoadPhase can stand unqualified.
    types.Add<Ombrix::Core::Entity, Ombrix::Core::EntitiesContainer, Ombrix::Core::SystemsContainer>();
    types.Add<Vantoru::Utils::CoroutineManager, Modules::Input::MInput>();

    // The service modules and the settings holders.
    types.Add<Modules::Network::NetworkManager, Modules::OfflineBonus::OfflineBonusConfig,
              Modules::OfflineBonus::OfflineBonusX, Modules::OfflineBonus::OfflineBonusExample>();
    types.Add<Modules::Ads::IronSourceManager, Modules::Attribution::AdjustManualController,
              Modules::Notifications::MobileNotification>();
    types.Add<Modules::IAP::IAPProduct, Modules::IAP::IAPExample, Modules::IAP::IAPProductView, Modules::IAP::Wallet>();

    // The small utilities that a scene or a tool can carry.
    types.Add<DespawnAfterPlay, DestroyAfterPlay, Vantoru::CheatFoldouts>();
    types.Add<Creator::AppCreator, Creator::AppManagersCreator, Creator::CreatorShared, Creator::InfosCreator,
              Creator::ModuleManagersCreator, Creator::SystemsCreator, Creator::UIWindowsCreator>();
    types.Add<Creator::InfoCleaner, Creator::ManagerCleaner, Creator::SystemCleaner, Creator::UIWindowCleaner>();

    // The update relay, the pool facade's manager and the demonstrations of the entity-component-system.
    types.Add<UpdateProvider, Modules::Pools::MPool>();
    // Components and systems are listed separately, and nothing here ties a system to the
    // components that it works on. A new pair needs an entry in both calls.
    types.Add<Ombrix::Examples::Components::CRotatingThing, Ombrix::Examples::Components::CExampleComponent1,
              Ombrix::Examples::Components::CExampleComponent2, Ombrix::Examples::Components::CExampleComponent3>();
    types
        .Add<Ombrix::Examples::Systems::CSRotatingThing, Ombrix::Examples::Systems::ESRotatingThing,
             Ombrix::Examples::Systems::CSExampleOnComponentSystem, Ombrix::Examples::Systems::ESExampleOnEntitySystem1,
             Ombrix::Examples::Systems::ESExampleOnEntitySystem2>();

    // Passes the function itself, without calling it. The log's hook has the earlier phase, which
    // puts it ahead of the two hooks below.
    types.AddLoadHook(LoadPhase::BeforeFirstScene, Vantoru::Utils::VantoruLog::Init);
    types.AddLoadHook(LoadPhase::AfterFirstScene, Vantoru::Utils::CoroutineManager::Init);
    // Shares its phase with the hook above, so the phase alone does not say which of the two runs
    // first.
    types.AddLoadHook(LoadPhase::AfterFirstScene, Ombrix::Core::BaseSystem::RegisterAutomatically);
}

} // namespace Tarnwick::Common
