#pragma once

#include "engine/content/Asset.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Modules::OfflineBonus {

/// The values of an `OfflineBonusConfig`, which also stand where none is set.
struct OfflineBonusSettings {
    /// Days of absence beyond which the bonus grows no more.
    float maxWaitDays = 3;
    bool limitMaxBonusAmount = false;
    /// The largest bonus, when `limitMaxBonusAmount` is set.
    float maxBonusAmount = 0;
    /// Seconds of absence that earn nothing yet.
    float secondsForGenerateBonus = 300;
};

/// How an offline bonus grows with the time away.
class OfflineBonusConfig : public Asset, public OfflineBonusSettings {
    ENGINE_TYPE(OfflineBonusConfig);
};

} // namespace Tarnwick::Common::Modules::OfflineBonus
