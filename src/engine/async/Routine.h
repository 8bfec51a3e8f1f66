#pragma once

#include "engine/async/StreamAwaiter.h"

namespace Engine {

/// Refers to a routine that has been started.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// False for an empty handle, and once the routine has ended or been stopped.
    bool IsRunning() const { return _state && !_state->Ended(); }
    /// True when it refers to a routine, running or not.
    explicit operator bool() const { return _state != nullptr; }

    /// Drops the routine. One that stops itself goes at its next suspension.
    void Stop() const { Disposable(_state).Dispose(); }
    /// Drops the routine when `owner` is destroyed as well: for a routine that runs on one behaviour and reaches
    /// another object.
    RoutineHandle AddTo(Object& owner) const {
        Disposable(_state).AddTo(owner);
        return *this;
    }

private:
    friend class Routine;

    explicit RoutineHandle(std::shared_ptr<Detail::Coroutine> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::Coroutine> _state;
};

/// A coroutine that runs only once a behaviour starts it. The rules on arguments and lambdas are those of `Task`.
class [[nodiscard]] Routine {
public:
    struct promise_type : Detail::PromiseBase<Detail::Coroutine> {
        Routine get_return_object() {
            state->Attach(std::coroutine_handle<promise_type>::from_promise(*this), false);
            return Routine(state);
        }
        std::suspend_always initial_suspend() const { return {}; }
        void return_void() const {}
    };

    Routine(Routine&&) noexcept = default;
    ~Routine() { Disposable(_state).Dispose(); }

    /// Runs it to its first suspension; from then on it belongs to `owner`. For `Behaviour::StartRoutine`.
    RoutineHandle Start(CompositeDisposable& owner, Handle<Object> context) &&;

private:
    explicit Routine(std::shared_ptr<Detail::Coroutine> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::Coroutine> _state;
};

} // namespace Engine
