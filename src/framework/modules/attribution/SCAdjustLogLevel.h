/*
 * Orders the log levels from the most talkative, 1, to silence, 7; 0 names no level.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Tarnwick::Common::Modules::Attribution {

enum class SCAdjustLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };
ENGINE_ENUM(SCAdjustLogLevel, Verbose, Debug, Info, Warn, Error, Assert, Suppress)

} // namespace Tarnwick::Common::Modules::Attribution
