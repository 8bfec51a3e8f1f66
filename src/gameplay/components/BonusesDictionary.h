#pragma once

#include "engine/core/OrderedMap.h"
#include "gameplay/components/BonusType.h"

namespace Vantoru::Pellworth::DataContainers {

/// Pick-ups left in a level, by bonus type; authored as `{"Addition": 3, "Multi": 1}`.
using BonusesDictionary = Engine::OrderedMap<Corvane::Components::BonusType, int>;

} // namespace Vantoru::Pellworth::DataContainers
