/*
 * Asks for the bonus of a made-up absence and logs the answer. `WhenEnabled` subscribes to the
 * contract's arrival, and `GenerateBonus` uses the contract once it is there.
 */
#include "framework/modules/offlinebonus/OfflineBonusExample.h"

#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "framework/modules/Modules.h"

namespace Tarnwick::Common::Modules::OfflineBonus {

ENGINE_DESCRIBE(OfflineBonusExample, Behaviour, "Tarnwick.Common.Modules.OfflineBonus.OfflineBonusExample") {}

void OfflineBonusExample::WhenEnabled() {
    All()
        .ResolveAsync<COfflineBonusX>()
        .Subscribe([this](const std::shared_ptr<COfflineBonusX>& contract) { _offlineBonus = contract; })
        .AddTo(_resolution);
}

void OfflineBonusExample::FirstFrame() {
    GenerateBonus();
}

void OfflineBonusExample::WhenApplicationPaused(bool paused) {
    if (!paused) {
        GenerateBonus();
    }
}

void OfflineBonusExample::WhenDisabled() {
    _resolution.Clear();
}

void OfflineBonusExample::GenerateBonus() const {
    // The contract comes through a subscription, so it may not have arrived by the first frame.
    if (!_offlineBonus) {
        Log::Warning("GenerateBonus controller not initialized.");
        return;
    }
    // At an uptime of 50000 the last play falls at 40000, and with the default settings the log
    // shows 10000 × 3.275 = 32750.
    _offlineBonus->GenerateBonus.Execute({
        .lastPlayTime = _offlineBonus->GetCurrentTime() - AbsenceSeconds,
        .rate = BonusPerSecond,
        .callback = [](float bonus) { Log::Info("GENERATED BONUS: {}", bonus); },
    });
}

} // namespace Tarnwick::Common::Modules::OfflineBonus
