#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Common {

/// How a `TaskQueue` treats its tasks' reports.
enum class TaskQueueMode {
    /// Every report lets the next task start.
    RunAll = 0,
    /// The first completion stops the queue and the tasks that still run.
    StopOnComplete = 1,
    /// The first failure stops the queue and the tasks that still run.
    StopOnError = 2
};
ENGINE_ENUM(TaskQueueMode, RunAll, StopOnComplete, StopOnError)

} // namespace Vantoru::Common
