/*
 * Turns a last play time and a rate into a bonus and hands it to the request's callback. The float
 * and the double command both run through `GenerateOfflineBonus`, which takes the counted seconds
 * from `GetPassedSeconds` and the limits from `Settings`. The last play time has to come from
 * `GetCurrentTime`, because the two are subtracted on the same clock.
 */
#include "framework/modules/offlinebonus/OfflineBonusX.h"

#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/contracts/ContractExtension.h"
#include "framework/modules/Modules.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Common::Modules::OfflineBonus {

namespace {

constexpr double MillisecondsInSecond = 1000;

} // namespace

ENGINE_DESCRIBE(OfflineBonusX, Behaviour, "Tarnwick.Common.Modules.OfflineBonus.OfflineBonusX") {
    type.Field("_config", &OfflineBonusX::_config);
}

float COfflineBonusX::GetCurrentTime() const {
    // Divided as a double, so the fraction is still there to round: 2500 ms gives 2, 2501 gives 3
    // and 3500 gives 4.
    const auto uptime = static_cast<double>(Platform::Current().device->Uptime().count());
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<float>(std::nearbyint(uptime / MillisecondsInSecond));
}

void OfflineBonusX::WhenEnabled() {
    if (!_config) {
        Log::Error("[OfflineBonusX]: OfflineBonusConfig is not stated; the default settings apply");
    }
    _contract = Extensions::ContractExtension::Get<COfflineBonusX>(this);
    _contract->GenerateBonus
        .Subscribe([this](const COfflineBonusX::Request<float>& request) {
            request.callback(GenerateOfflineBonus(request.lastPlayTime, request.rate));
        })
        .AddTo(_lifetimeDisposables);
    _contract->GenerateBonusDouble
        .Subscribe([this](const COfflineBonusX::Request<double>& request) {
            request.callback(GenerateOfflineBonus(request.lastPlayTime, request.rate));
        })
        .AddTo(_lifetimeDisposables);
    All().Register(_contract).AddTo(_lifetimeDisposables);
}

void OfflineBonusX::WhenDisabled() {
    _lifetimeDisposables.Clear();
}

const OfflineBonusSettings& OfflineBonusX::Settings() const {
    static const OfflineBonusSettings defaults;
    return _config ? static_cast<const OfflineBonusSettings&>(*_config) : defaults;
}

// A last play later than now, as after a reboot, counts as 0 seconds. The default 3 days allow at
// most 3 × 24 × 3600 = 259200.
template <class Amount>
Amount OfflineBonusX::GetPassedSeconds(float lastPlayTime) const {
    if (lastPlayTime <= 0) {
        return 0;
    }
    const Amount longest = static_cast<Amount>(Settings().maxWaitDays) * HoursInDay * SecondsInHour;
    const Amount passed = static_cast<Amount>(_contract->GetCurrentTime()) - static_cast<Amount>(lastPlayTime);
    // `std::clamp` needs bounds in order, which a negative `maxWaitDays` would break without the
    // `std::max`.
    return std::clamp(passed, Amount(0), std::max(longest, Amount(0)));
}

template <class Amount>
Amount OfflineBonusX::GenerateOfflineBonus(float lastPlayTime, Amount rate) const {
    const OfflineBonusSettings& config = Settings();
    const Amount passed = GetPassedSeconds<Amount>(lastPlayTime);
    // By default exactly 300 seconds earn nothing, while 301 earn for all 301 and not just for the
    // one beyond. Written as a negation, the test also sends NaN to 0.
    if (!(passed > static_cast<Amount>(config.secondsForGenerateBonus))) {
        return 0;
    }
    Amount amount = passed * rate;
    if (config.limitMaxBonusAmount) {
        amount = std::min(amount, static_cast<Amount>(config.maxBonusAmount));
    }
    // Rounded down after the cap, so a cap of 99.5 pays 99; a negative rate pays 0.
    return std::floor(std::max(amount, Amount(0)));
}

} // namespace Tarnwick::Common::Modules::OfflineBonus
