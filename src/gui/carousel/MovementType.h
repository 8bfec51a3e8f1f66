#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Gui::Carousels {

/// What the content does at its ends: goes on, springs back, or stops there.
enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
ENGINE_ENUM(MovementType, Unrestricted, Elastic, Clamped)

} // namespace Vantoru::Gui::Carousels
