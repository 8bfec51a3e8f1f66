#pragma once

#include "framework/Namespaces.h"
#include "shell/configs/VibrationsTypes.h"

/// Requests for `MVibrations` from anywhere. Before it has registered, each logs an error and does nothing.
namespace Vantoru::Pellworth::AppManagers::Vibrations {

void PlayVibration(Configs::VibrationsTypes vibrationType);

} // namespace Vantoru::Pellworth::AppManagers::Vibrations
