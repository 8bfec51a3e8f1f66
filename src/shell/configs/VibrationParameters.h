#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Pellworth::Configs {

/// A platform's ready-made feel of a vibration, for devices that offer them.
enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };
ENGINE_ENUM(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact)

struct VibrationParameters {
    HapticTypes hapticType = HapticTypes::Selection;
    /// Plays `duration` and `strength`; otherwise a short default pulse.
    bool useCustom = false;
    /// Milliseconds.
    int duration = 10;
    /// Amplitude, 1 to 255.
    int strength = 10;

    void Fields(auto& field) {
        field("hapticType", hapticType);
        field("useCustom", useCustom);
        field("duration", duration);
        field("strength", strength);
    }
};

} // namespace Vantoru::Pellworth::Configs
