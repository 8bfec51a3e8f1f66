/*
 * Lets an asset supply the limits that `OfflineBonusX` reads when it reckons a bonus.
 */
#include "framework/modules/offlinebonus/OfflineBonusConfig.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Modules::OfflineBonus {

ENGINE_DESCRIBE(OfflineBonusConfig, Asset, "Tarnwick.Common.Modules.OfflineBonus.OfflineBonusConfig") {
    // The members are inherited from `OfflineBonusSettings`, so a setting added there needs an
    // entry here too.
    type.Field("maxWaitDays", &OfflineBonusConfig::maxWaitDays);
    type.Field("limitMaxBonusAmount", &OfflineBonusConfig::limitMaxBonusAmount);
    type.Field("maxBonusAmount", &OfflineBonusConfig::maxBonusAmount);
    type.Field("secondsForGenerateBonus", &OfflineBonusConfig::secondsForGenerateBonus);
}

} // namespace Tarnwick::Common::Modules::OfflineBonus
