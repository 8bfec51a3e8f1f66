/*
 * Tests the connection by fetching a public page and publishes the answer as the contract's
 * `InternetStatus`. A command on the contract leads to `OnCheckInternetConnection`, which starts
 * `WaitForInternet`; that routine starts one `ConnectionRequest` after another and reads the
 * outcome from `_lastAttemptState`. A failed check leaves `AutoCheck` waiting to begin the next,
 * while a successful one ends the cycle until another command comes. `StopChecking` clears the old
 * check away first, since both would share `_www` and the attempt state.
 */
#include "framework/modules/network/NetworkManager.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/contracts/ContractExtension.h"
#include "framework/modules/Modules.h"
#include "framework/modules/network/CNetworkManager.h"

namespace Tarnwick::Common::Modules::Network {

ENGINE_DESCRIBE(NetworkManager, Behaviour, "Tarnwick.Common.Modules.Network.NetworkManager") {
    type.Field("_timeout", &NetworkManager::_timeout);
    type.Field("_autoCheckDelay", &NetworkManager::_autoCheckDelay);
    type.Field("_stateAlwaysConnected", &NetworkManager::_stateAlwaysConnected);
    type.Field("_wwwForChinese", &NetworkManager::_wwwForChinese);
    type.Field("_defaultProbeUrl", &NetworkManager::_defaultProbeUrl);
    type.Field("_alternativeProbeUrl", &NetworkManager::_alternativeProbeUrl);
}

void NetworkManager::WhenEnabled() {
    _contract = Extensions::ContractExtension::Get<CNetworkManager>(this);
    _contract->UpdateConnectionStatus.Subscribe([this] { OnCheckInternetConnection(); }).AddTo(_lifeTimeDisposables);
    _contract->InternetStatus = _state;
    _state.SetValue(InternetStatus::None);
    // Registered last, so that whoever resolves the contract finds its command answered and its
    // status in place.
    All().Register(_contract).AddTo(_lifeTimeDisposables);
}

// Cleared rather than disposed, so that the module can be enabled again.
void NetworkManager::WhenDisabled() {
    StopChecking();
    _lifeTimeDisposables.Clear();
}

void NetworkManager::OnCheckInternetConnection() {
    if (_stateAlwaysConnected) {
        Log::Warning("[MNetwork]: Connection state always is CONNECTED!!!");
        _state.SetValue(InternetStatus::Connected);
        return;
    }
    StopChecking();
    _waiterForInternet = StartRoutine(WaitForInternet(_timeout));
}

void NetworkManager::StopChecking() {
    for (RoutineHandle* routine : {&_waiterForInternet, &_connectionRequestRoutine, &_autoCheckCoroutine}) {
        std::exchange(*routine, {}).Stop();
    }
    // Dropped only after the routines have stopped, because `ConnectionRequest` polls through
    // `_www` every frame.
    _www.reset();
}

Routine NetworkManager::WaitForInternet(float timeout) {
    _lastAttemptState = ConnectionAttemptState::None;
    for (float elapsed = 0; elapsed < timeout; elapsed += Time::Delta()) {
        if (_lastAttemptState == ConnectionAttemptState::Success) {
            break;
        }
        // `None` and `Error` both lead to a new request, whereas `Wait` leaves the running one
        // alone.
        if (_lastAttemptState != ConnectionAttemptState::Wait) {
            _connectionRequestRoutine = StartRoutine(ConnectionRequest());
        }
        co_await Wait::NextFrame();
    }

    // Judged by the last attempt and not by the elapsed time, so an answer that arrives in the
    // final frame still counts.
    const bool connected = _lastAttemptState == ConnectionAttemptState::Success;
    _state.SetValue(connected ? InternetStatus::Connected : InternetStatus::NotReachable);
    std::exchange(_connectionRequestRoutine, {}).Stop();
    _www.reset();
    if (!connected) {
        _autoCheckCoroutine = StartRoutine(AutoCheck());
    }
}

Routine NetworkManager::ConnectionRequest() {
    // Set before the request is made, so that `WaitForInternet` does not start a second one over
    // it.
    _lastAttemptState = ConnectionAttemptState::Wait;
    _www = Platform::Current().http->Get(_wwwForChinese ? _alternativeProbeUrl : _defaultProbeUrl);
    HttpStatus status = HttpStatus::Pending;
    while ((status = _www->Poll()) == HttpStatus::Pending) {
        co_await Wait::NextFrame();
    }
    _lastAttemptState = status == HttpStatus::Failed ? ConnectionAttemptState::Error : ConnectionAttemptState::Success;
    _www.reset();
}

Routine NetworkManager::AutoCheck() {
    co_await Wait::Seconds(_autoCheckDelay);
    // Kept last, because a new check first stops all three routines, and this is one of them.
    OnCheckInternetConnection();
}

} // namespace Tarnwick::Common::Modules::Network
