/*
 * Defines the one music key that the sound settings map to a clip.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Pellworth::Configs {

enum class MusicTypes { DefaultMusic };
ENGINE_ENUM(MusicTypes, DefaultMusic)

} // namespace Vantoru::Pellworth::Configs
