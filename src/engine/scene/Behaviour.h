#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A component that can be switched off by itself and runs routines.
class Behaviour : public Component {
    ENGINE_TYPE(Behaviour);

public:
    bool Enabled() const { return _enabled; }
    /// On an active object, `WhenEnabled` or `WhenDisabled` has run when it returns.
    void SetEnabled(bool enabled);

    /// Runs the routine to its first suspension. It is dropped when this behaviour is disabled or its object
    /// deactivated; on an inactive object it does not start, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.Clear(); }
};

} // namespace Engine
