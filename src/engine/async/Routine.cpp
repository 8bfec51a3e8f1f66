/*
 * Starts a routine under its owner and logs an error from before the first suspension, which
 * `Finish` leaves unreported.
 */
#include "engine/async/Routine.h"

namespace Engine {

RoutineHandle Routine::Start(CompositeDisposable& owner, Handle<Object> context) && {
    const RoutineHandle started(std::move(_state));
    started._state->SetContext(context);
    owner.Add(Disposable(started._state));
    started._state->Resume();
    started._state->ReportError();
    return started;
}

} // namespace Engine
