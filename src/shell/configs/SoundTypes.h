#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Pellworth::Configs {

/// The one-shot sounds that the game asks for.
enum class SoundTypes { UIButtonClick, LevelCompleted, LevelFailed, Collision };
ENGINE_ENUM(SoundTypes, UIButtonClick, LevelCompleted, LevelFailed, Collision)

} // namespace Vantoru::Pellworth::Configs
