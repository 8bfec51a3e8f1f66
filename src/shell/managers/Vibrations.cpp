/*
 * Forwards a vibration request to the `MVibrations` registered at the time of the call; a request
 * that comes too early is logged and dropped, not kept for later.
 */
#include "shell/managers/Vibrations.h"

#include "framework/managers/Managers.h"
#include "shell/managers/MVibrations.h"

namespace Vantoru::Pellworth::AppManagers::Vibrations {

void PlayVibration(Configs::VibrationsTypes vibrationType) {
    if (const Handle<MVibrations> manager = Tarnwick::Common::ManagersCore::Managers::Resolve<MVibrations>()) {
        manager->PlayVibration(vibrationType);
    } else {
        Log::Error("[Vibrations]: Action failed. Vibrations Manager is not initialized yet.");
    }
}

} // namespace Vantoru::Pellworth::AppManagers::Vibrations
