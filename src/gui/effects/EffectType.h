#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Utils {

/// A look that an owner puts on a graphic. The value is its priority: the highest on a graphic shows.
enum class EffectType { Custom = 0, Gray = 1, Desaturate = 2 };
ENGINE_ENUM(EffectType, Custom, Gray, Desaturate)

} // namespace Vantoru::Utils
