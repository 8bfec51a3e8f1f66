#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Corvane::Components {

/// What a bonus point gives; also the key of a level's pick-up limits.
enum class BonusType { ReloadSpeed = 0, Turrel = 1, Addition = 2, Multi = 3 };
ENGINE_ENUM(BonusType, ReloadSpeed, Turrel, Addition, Multi)

} // namespace Vantoru::Corvane::Components
