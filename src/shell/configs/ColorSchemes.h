/*
 * Names the available colour schemes and the rules for switching between them, for use in configs.
 * The values are written out, so reordering the entries does not change their numbers.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Pellworth::Configs {

/// The arena's colour schemes.
enum class ColorSchemes { ColorScheme1 = 0, ColorScheme2 = 1, ColorScheme3 = 2 };
ENGINE_ENUM(ColorSchemes, ColorScheme1, ColorScheme2, ColorScheme3)

/// When the scheme changes.
enum class ColorSchemeChangeLogic {
    RandomEveryLevel = 0,
    RandomEveryXCompletedLevels = 1,
    ChangeWithLevelProgression = 2
};
ENGINE_ENUM(ColorSchemeChangeLogic, RandomEveryLevel, RandomEveryXCompletedLevels, ChangeWithLevelProgression)

} // namespace Vantoru::Pellworth::Configs
