#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::GameGraphics {

/// The graphics quality levels, from the cheapest up; each is also the name of one of the engine's quality
/// configurations.
enum class Quality { Low = 0, Medium = 1, High = 2, Ultra = 3 };
ENGINE_ENUM(Quality, Low, Medium, High, Ultra)

} // namespace Vantoru::GameGraphics
