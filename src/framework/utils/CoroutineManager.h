#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Vantoru::Utils {

class ICoroutineManager {
public:
    virtual ~ICoroutineManager() = default;

    virtual RoutineHandle Run(Routine routine) = 0;
    virtual void Stop(const RoutineHandle& routine) = 0;
};

/// The host on which code that is no behaviour runs routines. It lives for the whole run.
class CoroutineManager : public Behaviour, public ICoroutineManager {
    ENGINE_TYPE(CoroutineManager);

public:
    /// The load hook that makes the host.
    static void Init();
    /// Empty until the first scene has loaded.
    static Handle<ICoroutineManager> Instance();

    RoutineHandle Run(Routine routine) override { return StartRoutine(std::move(routine)); }
    void Stop(const RoutineHandle& routine) override { routine.Stop(); }
};

/// Both throw `InvalidOperationError` while there is no host yet.
namespace CoroutineExtention {

RoutineHandle Run(Routine routine);
void Stop(const RoutineHandle& routine);

} // namespace CoroutineExtention

} // namespace Vantoru::Utils
