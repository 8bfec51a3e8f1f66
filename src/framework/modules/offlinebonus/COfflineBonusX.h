#pragma once

#include "engine/reactive/Subject.h"
#include "framework/contracts/Contract.h"

namespace Tarnwick::Common::Modules::OfflineBonus {

/// Reckons the bonus for a time away. Times are seconds of the device's uptime, which a reboot starts again.
struct COfflineBonusX : Contract<COfflineBonusX> {
    template <class Amount>
    struct Request {
        /// From `GetCurrentTime` at the end of the last play; 0 or less for none.
        float lastPlayTime = 0;
        /// Bonus per second away.
        Amount rate = 0;
        /// Gets the bonus, whole, before the command returns.
        std::function<void(Amount)> callback;
    };

    /// Output.
    ReactiveCommand<Request<float>> GenerateBonus;
    /// Output: the same in double precision.
    ReactiveCommand<Request<double>> GenerateBonusDouble;

    /// The device's uptime in whole seconds, halves going to the even neighbour.
    float GetCurrentTime() const;
};

} // namespace Tarnwick::Common::Modules::OfflineBonus
