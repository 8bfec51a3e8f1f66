/*
 * Tells two kinds of trap apart and registers their names with the engine.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Corvane::Components {

enum class TrapType { Rotating = 0, MovingAndRotating = 1 };
ENGINE_ENUM(TrapType, Rotating, MovingAndRotating)

} // namespace Vantoru::Corvane::Components
