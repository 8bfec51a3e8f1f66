#include "engine/async/Routine.h"

namespace Engine {

Detail::CoroutineAwaiter RoutineHandle::operator co_await() const {
    if (!_state) {
        throw InvalidOperationError("The awaited routine was never started");
    }
    return {_state};
}

RoutineHandle Routine::Start(CompositeDisposable& owner, Handle<Object> context) && {
    const RoutineHandle started(std::move(_state));
    started._state->SetContext(context);
    owner.Add(Disposable(started._state));
    started._state->Resume();
    started._state->ReportError();
    return started;
}

Detail::CoroutineAwaiter Routine::operator co_await() && {
    _state->Resume();
    return {_state};
}

} // namespace Engine
