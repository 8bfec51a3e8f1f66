/*
 * Keeps an ordered map from vibration type to its parameters. The accessor hands out a constant
 * reference into the asset, so the reference must not outlive it.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/core/OrderedMap.h"
#include "framework/Namespaces.h"
#include "shell/configs/VibrationParameters.h"
#include "shell/configs/VibrationsTypes.h"

namespace Vantoru::Pellworth::Configs {

using VibrationsDictionary = OrderedMap<VibrationsTypes, VibrationParameters>;

/// The vibrations by type.
class VibrationsConfig : public Asset {
    ENGINE_TYPE(VibrationsConfig);

public:
    const VibrationsDictionary& Vibrations() const { return _vibrations; }

private:
    VibrationsDictionary _vibrations;
};

} // namespace Vantoru::Pellworth::Configs
