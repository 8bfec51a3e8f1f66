#pragma once

#include "framework/contracts/Container.h"

namespace Tarnwick::Common::Modules {

/// The application-wide container, in which every module registers its contract.
inline Container& All() {
    return RunState<Container>();
}

} // namespace Tarnwick::Common::Modules
