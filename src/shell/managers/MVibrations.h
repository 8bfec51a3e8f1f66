#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/managers/Manager.h"
#include "shell/configs/VibrationsTypes.h"

namespace Vantoru::Pellworth::Configs {
class VibrationsConfig;
}

namespace Vantoru::Pellworth::AppManagers {

/// Vibrates the device by type, as the player's vibration setting allows.
class MVibrations : public Tarnwick::Common::ManagersCore::Manager<MVibrations> {
    ENGINE_TYPE(MVibrations);

public:
    /// Follows the saved setting.
    ReactiveProperty<bool> VibrationsEnabled{false};

    /// A custom vibration always plays; default pulses come at most once per `DefaultPulseInterval`.
    void PlayVibration(Configs::VibrationsTypes vibrationType);

    /// Seconds of game time.
    static constexpr double DefaultPulseInterval = 0.011;

private:
    Task<> ManagerInitialization() override;

    void PlayVibrationImplementation(Configs::VibrationsTypes vibrationType);

    Handle<Configs::VibrationsConfig> _vibrationsConfig;
    bool _enableLog = false;
    /// Game time of the last request that was handled, pulse or not.
    double _lastVibrationStartTime = 0;
};

} // namespace Vantoru::Pellworth::AppManagers
