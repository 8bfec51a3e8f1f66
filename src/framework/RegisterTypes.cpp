#include "framework/RegisterTypes.h"

#include "framework/ecs/EntitiesContainer.h"
#include "framework/ecs/SystemsContainer.h"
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
#include "framework/utils/CoroutineManager.h"

namespace Tarnwick::Common {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Druskel::Utilities::MBWithLog, Vantoru::Utils::VantoruLog, ManagersCore::ManagersContainer>();
    types.Add<Ombrix::Core::Entity, Ombrix::Core::EntitiesContainer, Ombrix::Core::SystemsContainer>();
    types.Add<Vantoru::Utils::CoroutineManager, Modules::Input::MInput>();

    // The service modules and the settings holders.
    types.Add<Modules::Network::NetworkManager, Modules::OfflineBonus::OfflineBonusConfig,
              Modules::OfflineBonus::OfflineBonusX, Modules::OfflineBonus::OfflineBonusExample>();
    types.Add<Modules::Ads::IronSourceManager, Modules::Attribution::AdjustManualController,
              Modules::Notifications::MobileNotification>();
    types.Add<Modules::IAP::IAPProduct, Modules::IAP::IAPExample, Modules::IAP::IAPProductView, Modules::IAP::Wallet>();

    types.AddLoadHook(LoadPhase::BeforeFirstScene, Vantoru::Utils::VantoruLog::Init);
    types.AddLoadHook(LoadPhase::AfterFirstScene, Vantoru::Utils::CoroutineManager::Init);
    types.AddLoadHook(LoadPhase::AfterFirstScene, Ombrix::Core::BaseSystem::RegisterAutomatically);
}

} // namespace Tarnwick::Common
