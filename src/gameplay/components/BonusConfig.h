#pragma once

#include "engine/content/Asset.h"
#include "framework/Namespaces.h"
#include "gameplay/components/BonusType.h"

namespace Vantoru::Corvane::Components {

/// The authored definition of a bonus.
class BonusConfig : public Asset {
    ENGINE_TYPE(BonusConfig);

public:
    BonusType bonusType = BonusType::ReloadSpeed;
    /// Seconds of boost, units added or the factor, by `bonusType`.
    int modificator = 0;
};

} // namespace Vantoru::Corvane::Components
