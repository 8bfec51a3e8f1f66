#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Pellworth::Configs {

/// The vibrations that the game asks for.
enum class VibrationsTypes { UIButtonClick, RoundWin, RoundLose, SomeEnum };
ENGINE_ENUM(VibrationsTypes, UIButtonClick, RoundWin, RoundLose, SomeEnum)

} // namespace Vantoru::Pellworth::Configs
