#pragma once

namespace Tarnwick::Common::Misc {

/// Room for what would be kept in the device's keychain; nothing is yet.
class iOSKeychainData {};

} // namespace Tarnwick::Common::Misc
