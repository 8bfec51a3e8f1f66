#pragma once

#include "engine/reactive/Subject.h"
#include "framework/contracts/Contract.h"
#include "framework/modules/network/NetworkManager.h"

namespace Tarnwick::Common::Modules::Network {

/// Whether the internet is reachable.
struct CNetworkManager : Contract<CNetworkManager> {
    /// Input: starts a check, and so ends the one under way.
    ReactiveCommand<> UpdateConnectionStatus;
    /// Output: `None` until the first check has ended.
    ReadOnlyReactiveProperty<NetworkManager::InternetStatus> InternetStatus;
};

} // namespace Tarnwick::Common::Modules::Network
