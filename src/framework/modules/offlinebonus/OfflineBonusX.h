#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/modules/offlinebonus/COfflineBonusX.h"
#include "framework/modules/offlinebonus/OfflineBonusConfig.h"

namespace Tarnwick::Common::Modules::OfflineBonus {

/// Publishes `COfflineBonusX`: a bonus in proportion to the time away, from a least time on and up to a longest one.
class OfflineBonusX : public Behaviour {
    ENGINE_TYPE(OfflineBonusX);

public:
    static constexpr int HoursInDay = 24;
    static constexpr int SecondsInHour = 3600;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    const OfflineBonusSettings& Settings() const;
    /// Within 0 and the longest counted absence; 0 without a last play.
    template <class Amount>
    Amount GetPassedSeconds(float lastPlayTime) const;
    template <class Amount>
    Amount GenerateOfflineBonus(float lastPlayTime, Amount rate) const;

    /// Without one, the settings' defaults apply.
    Handle<OfflineBonusConfig> _config;
    std::shared_ptr<COfflineBonusX> _contract;
    /// Kept for tools; the bonus is reckoned from the time in each request.
    float _lastPlayTime = 0;
    CompositeDisposable _lifetimeDisposables;
};

} // namespace Tarnwick::Common::Modules::OfflineBonus
