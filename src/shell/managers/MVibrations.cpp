/*
 * Turns a vibration type into a pulse on the device, either with the strength and length from its
 * configuration entry or with one short default pulse. The player's setting is copied from `MData`
 * and checked first, so with vibration off even a type without an entry goes unlogged.
 */
#include "shell/managers/MVibrations.h"

#include "engine/content/Describe.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "framework/managers/Managers.h"
#include "shell/configs/VibrationsConfig.h"
#include "shell/managers/MData.h"

#include <algorithm>

namespace Vantoru::Pellworth::AppManagers {

using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

// Used for entries without `useCustom`, whose own duration and strength are ignored.
constexpr std::chrono::milliseconds DefaultPulseLength{10};
constexpr int DefaultPulseAmplitude = 10;

} // namespace

ENGINE_DESCRIBE(MVibrations, Manager<MVibrations>, "Vantoru.Pellworth.AppManagers.MVibrations") {
    type.Field("_vibrationsConfig", &MVibrations::_vibrationsConfig);
    type.Field("_enableLog", &MVibrations::_enableLog);
}

Task<> MVibrations::ManagerInitialization() {
    // Checked before the wait for the data, so that a missing configuration ends the start at
    // once.
    if (!_vibrationsConfig) {
        LogError("[Vibrations] VibrationsConfig is not stated");
        LogError("[Vibrations] Couldn't initialize due to errors");
        AbortRegistration();
        co_return;
    }
    const Handle<MData> data = co_await ResolveAsync<MData>();
    if (!AbortUnlessResolved("[Vibrations] Couldn't initialize without the player's data", data)) {
        co_return;
    }
    data->VibrationEnabled.Subscribe([this](bool enabled) { VibrationsEnabled.SetValue(enabled); })
        .AddTo(LifetimeDisposables);
}

void MVibrations::PlayVibration(Configs::VibrationsTypes vibrationType) {
    PlayVibrationImplementation(vibrationType);
}

void MVibrations::PlayVibrationImplementation(Configs::VibrationsTypes vibrationType) {
    if (!VibrationsEnabled.Value()) {
        return;
    }
    const Configs::VibrationParameters* parameters = _vibrationsConfig->Vibrations().Find(vibrationType);
    if (!parameters) {
        LogError(fmt::format("[Vibrations] {} vibration is missing", EnumName(vibrationType)));
        return;
    }

    Device& device = *Platform::Current().device;
    const double now = Time::Now();
    // A custom entry vibrates on every request, with its values brought into range: a duration of
    // -20 becomes 0 ms. The default pulse plays only when more than `DefaultPulseInterval` has
    // passed since the recorded time.
    if (parameters->useCustom) {
        device.Vibrate(std::chrono::milliseconds(std::max(parameters->duration, 0)),
                       std::clamp(parameters->strength, 0, Device::StrongestVibration));
    } else if (now - _lastVibrationStartTime > DefaultPulseInterval) {
        device.Vibrate(DefaultPulseLength, DefaultPulseAmplitude);
    }
    // Recorded after a custom vibration too, so a default pulse that follows it too closely is
    // held back.
    _lastVibrationStartTime = now;

    if (_enableLog) {
        Log(fmt::format("[Vibrations] Played {} vibration", EnumName(vibrationType)));
    }
}

} // namespace Vantoru::Pellworth::AppManagers
