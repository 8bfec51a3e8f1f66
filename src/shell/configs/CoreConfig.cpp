#include "shell/configs/CoreConfig.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(CoreConfig, Asset, "Vantoru.Pellworth.Configs.CoreConfig") {
    type.Field("levelRewards", &CoreConfig::_levelRewards);
    type.Field("rateUsFrequency", &CoreConfig::_rateUsFrequency);
    type.Field("NotificationsPermissionLevel", &CoreConfig::_notificationsPermissionLevel);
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
    const int last = static_cast<int>(_levelRewards.size()) - 1;
    return _levelRewards[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

const std::string& CoreConfig::GetRandomName() const {
    return _names.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(_names.size()))));
}

void CoreConfig::Validate() {
    if (_names.empty()) {
        throw ContentError("names: the bot crowds need at least one name");
    }
}

} // namespace Vantoru::Pellworth::Configs
