/*
 * Loads the limits for win and loss streaks and corrects values out of range instead of refusing
 * them. Readers can therefore rely on the lower bounds without checking again.
 */
#include "shell/configs/DynamicDifficultyConfig.h"

#include "engine/content/Describe.h"

#include <algorithm>
#include <cmath>

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(DynamicDifficultyConfig, Asset, "Vantoru.Pellworth.Configs.DynamicDifficultyConfig") {
    type.Field("minMaxDifficulties", &DynamicDifficultyConfig::_minMaxDifficulties);
    type.Field("matchesCoundStartAfter", &DynamicDifficultyConfig::_matchesCoundStartAfter);
    type.Field("winsInARowToIncreaseDifficulty", &DynamicDifficultyConfig::_winsInARowToIncreaseDifficulty);
    type.Field("losesInARowToDecreaseDifficulty", &DynamicDifficultyConfig::_losesInARowToDecreaseDifficulty);
}

void DynamicDifficultyConfig::Validate() {
    // Cuts each part towards zero: 2.7 becomes 2 and -2.7 becomes -2.
    _minMaxDifficulties = glm::trunc(_minMaxDifficulties);
    _matchesCoundStartAfter = std::max(_matchesCoundStartAfter, 0);
    // A streak length of 0 or less becomes 1, so a streak always needs at least one round.
    _winsInARowToIncreaseDifficulty = std::max(_winsInARowToIncreaseDifficulty, 1);
    _losesInARowToDecreaseDifficulty = std::max(_losesInARowToDecreaseDifficulty, 1);
}

} // namespace Vantoru::Pellworth::Configs
