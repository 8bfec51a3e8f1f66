#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/modules/offlinebonus/COfflineBonusX.h"

namespace Tarnwick::Common::Modules::OfflineBonus {

/// Shows `COfflineBonusX` at work: logs the bonus for a long absence when it starts and each time the application
/// comes back from a pause.
class OfflineBonusExample : public Behaviour {
    ENGINE_TYPE(OfflineBonusExample);

    static constexpr float AbsenceSeconds = 10000;
    static constexpr float BonusPerSecond = 3.275F;

private:
    void WhenEnabled() override;
    void FirstFrame() override;
    void WhenApplicationPaused(bool paused) override;
    void WhenDisabled() override;

    void GenerateBonus() const;

    std::shared_ptr<COfflineBonusX> _offlineBonus;
    CompositeDisposable _resolution;
};

} // namespace Tarnwick::Common::Modules::OfflineBonus
