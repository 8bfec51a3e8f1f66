/*
 * Tells test from live attribution; a value-initialised variable is Sandbox, as that is 0.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Tarnwick::Common::Modules::Attribution {

enum class SCAdjustEnvironment { Sandbox = 0, Production = 1 };
ENGINE_ENUM(SCAdjustEnvironment, Sandbox, Production)

} // namespace Tarnwick::Common::Modules::Attribution
