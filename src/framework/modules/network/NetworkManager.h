#pragma once

#include "engine/platform/services/Http.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Modules::Network {

struct CNetworkManager;

/// Tells, on request, whether the internet is reachable: it fetches a public page within a time-out, and checks
/// again after a pause while it is not.
class NetworkManager : public Behaviour {
    ENGINE_TYPE(NetworkManager);

public:
    enum class InternetStatus { None, Connected, NotReachable };
    enum class ConnectionAttemptState { None, Wait, Success, Error };

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnCheckInternetConnection();
    void StopChecking();
    /// Retries failed requests at once until one succeeds or `timeout` seconds of game time have passed.
    Routine WaitForInternet(float timeout);
    Routine ConnectionRequest();
    Routine AutoCheck();

    /// Seconds of game time that one check may take; 0 gives up before asking.
    float _timeout = 0;
    /// Seconds of game time between a failed check and the next.
    float _autoCheckDelay = 10;
    /// Reports a connection without asking anybody.
    bool _stateAlwaysConnected = false;
    /// Asks `_alternativeProbeUrl` instead, for where the default page is blocked.
    bool _wwwForChinese = false;
    std::string _defaultProbeUrl = "https://connectivitycheck.gstatic.com/generate_204";
    std::string _alternativeProbeUrl = "https://www.baidu.com/";

    ConnectionAttemptState _lastAttemptState = ConnectionAttemptState::None;
    RoutineHandle _connectionRequestRoutine;
    std::unique_ptr<HttpRequest> _www;
    RoutineHandle _waiterForInternet;
    ReactiveProperty<InternetStatus> _state{InternetStatus::None};
    std::shared_ptr<CNetworkManager> _contract;
    /// The contract's subscriptions and its registration.
    CompositeDisposable _lifeTimeDisposables;
    RoutineHandle _autoCheckCoroutine;
};

ENGINE_ENUM(NetworkManager::InternetStatus, None, Connected, NotReachable)
ENGINE_ENUM(NetworkManager::ConnectionAttemptState, None, Wait, Success, Error)

} // namespace Tarnwick::Common::Modules::Network
