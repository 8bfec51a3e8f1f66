/*
 * Describes the bonus asset's kind and its whole-number strength to the engine, under the names
 * given as strings.
 */
#include "gameplay/components/BonusConfig.h"

#include "engine/content/Describe.h"

namespace Vantoru::Corvane::Components {

ENGINE_DESCRIBE(BonusConfig, Asset, "Vantoru.Corvane.Components.BonusConfig") {
    type.Field("bonusType", &BonusConfig::bonusType);
    type.Field("modificator", &BonusConfig::modificator);
}

} // namespace Vantoru::Corvane::Components
