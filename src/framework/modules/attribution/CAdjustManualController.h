#pragma once

#include "framework/contracts/Contract.h"

namespace Tarnwick::Common::Modules::Attribution {

/// Tells consumers that attribution is there; it offers nothing yet.
struct CAdjustManualController : Contract<CAdjustManualController> {};

} // namespace Tarnwick::Common::Modules::Attribution
