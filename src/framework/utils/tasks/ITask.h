#pragma once

#include "framework/utils/Delegate.h"

namespace Vantoru::Common {

/// Work that a `TaskQueue` starts. T is the task class itself.
template <class T>
class ITask {
public:
    virtual ~ITask() = default;

    /// The task calls it with itself when it has finished.
    Tarnwick::Common::MulticastDelegate<T&> Complete;
    /// The task calls it with itself when it has failed.
    Tarnwick::Common::MulticastDelegate<T&> Error;

    virtual void Start() = 0;
    /// Abandons the work; the task need not report afterwards.
    virtual void Stop() = 0;
};

} // namespace Vantoru::Common
