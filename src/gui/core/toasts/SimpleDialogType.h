/*
 * Gives four dialog kinds fixed numbers and registers their names as an engine enum.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Gui::Controllers::Elements {

enum class SimpleDialogType { None = 0, Ok = 1, YesNo = 2, Timer = 3 };
ENGINE_ENUM(SimpleDialogType, None, Ok, YesNo, Timer)

} // namespace Vantoru::Gui::Controllers::Elements
