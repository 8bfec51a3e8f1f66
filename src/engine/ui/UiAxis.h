#pragma once

#include "engine/core/Enum.h"

namespace Engine {

/// Unscoped, so that it indexes a `Vec2`.
enum UiAxis { Horizontal = 0, Vertical = 1 };
ENGINE_ENUM(UiAxis, Horizontal, Vertical)

inline constexpr std::array UiAxes{Horizontal, Vertical};

} // namespace Engine
