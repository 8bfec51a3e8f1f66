/*
 * Loads the tuning values of a round, refuses content that a round could not work with, and
 * answers two lookups: the reward for a level and a random bot name. Validate covers the lists
 * that must not be empty, while the reward list may be, since its lookup handles that case itself.
 */
#include "shell/configs/CoreConfig.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "gameplay/components/CDestroyedTower.h"
#include "gameplay/components/CUnitInfo.h"

#include <algorithm>
#include <stdexcept>

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(CoreConfig, Asset, "Vantoru.Pellworth.Configs.CoreConfig") {
    type.Field("levelRewards", &CoreConfig::_levelRewards);
    type.Field("rateUsFrequency", &CoreConfig::_rateUsFrequency);
    // This key starts with a capital letter, unlike the others; content has to spell it the same
    // way.
    type.Field("NotificationsPermissionLevel", &CoreConfig::_notificationsPermissionLevel);
    type.Field("unitPref", &CoreConfig::_unitPref);
    type.Field("turrelPref", &CoreConfig::_turrelPref);
    type.Field("turrelDeathPref", &CoreConfig::_turrelDeathPref);
    type.Field("maxUnitsCamSize", &CoreConfig::_maxUnitsCamSize);
    type.Field("maxCamSize", &CoreConfig::_maxCamSize);
    type.Field("baseSpeed", &CoreConfig::_baseSpeed);
    type.Field("rotationSpeed", &CoreConfig::_rotationSpeed);
    type.Field("wallOffset", &CoreConfig::_wallOffset);
    type.Field("crowdRadius", &CoreConfig::_crowdRadius);
    type.Field("crowdUnitsBase", &CoreConfig::_crowdUnitsBase);
    type.Field("bulletSpeed", &CoreConfig::_bulletSpeed);
    type.Field("directionChangeTime", &CoreConfig::_directionChangeTime);
    type.Field("minFightRadius", &CoreConfig::_minFightRadius);
    type.Field("fightDifference", &CoreConfig::_fightDifference);
    type.Field("names", &CoreConfig::_names);
    type.Field("playerSetups", &CoreConfig::_playerSetups);
    type.Field("botSetups", &CoreConfig::_botSetups);
    type.Field("deathTime", &CoreConfig::_deathTime);
    type.Field("fxPref", &CoreConfig::_fxPref);
    type.Field("roundTime", &CoreConfig::_roundTime);
    type.Field("bonusTakeEffect", &CoreConfig::_bonusTakeEffect);
}

int CoreConfig::GetLevelReward(int level) const {
    if (_levelRewards.empty()) {
        return 0;
    }
    // With rewards 10, 20 and 30, level 1 gives 20, level 8 gives 30 and a negative level gives
    // 10. The empty case has to return earlier, since last would be -1 and the clamp's bounds
    // would cross.
    const int last = static_cast<int>(_levelRewards.size()) - 1;
    return _levelRewards[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

const std::string& CoreConfig::GetRandomName() const {
    // The count is passed as an exclusive upper bound: the four default names give indices 0 to 3.
    return _names.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(_names.size()))));
}

// Names have defaults, but both setup lists start empty, so content must fill them to load. The
// first failed check throws and the later ones are not reached.
void CoreConfig::Validate() {
    if (_names.empty()) {
        throw ContentError("names: the bot crowds need at least one name");
    }
    if (_playerSetups.empty()) {
        throw ContentError("playerSetups: the player's crowd needs at least one colour setup");
    }
    if (_botSetups.empty()) {
        throw ContentError("botSetups: the bot crowds need at least one colour setup");
    }
    // The default of 6 passes; 0 and negative values are refused rather than raised to 1.
    if (_crowdUnitsBase < 1) {
        throw ContentError("crowdUnitsBase: the rings need room for at least one unit");
    }
}

} // namespace Vantoru::Pellworth::Configs
