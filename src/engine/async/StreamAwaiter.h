/*
 * Lets a coroutine await a stream. `await_ready` subscribes, `Arrive` takes the first value or the
 * completion, and `await_resume` hands out the value or throws when there is none. What arrives
 * during the subscription finds no waiter and avoids the suspension; what arrives later resumes
 * the waiter.
 */
#pragma once

#include "engine/async/Coroutine.h"
#include "engine/core/Errors.h"
#include "engine/reactive/Observable.h"

#include <optional>

namespace Engine {

namespace Detail {

template <class T>
class StreamAwaiter {
public:
    explicit StreamAwaiter(Observable<T> stream) : _stream(std::move(stream)) {}
    // The callbacks hold `this`, so the subscription must end when a dropped frame takes the
    // awaiter with it.
    ~StreamAwaiter() { _subscription.Dispose(); }

    bool await_ready() {
        _subscription = _stream.Subscribe([this](const T& value) { Arrive(value); }, [this] { Arrive(std::nullopt); });
        return _arrived;
    }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        _waiter = waiter.promise().state.get();
        _waiter->Suspend();
    }

    T await_resume() {
        _subscription.Dispose();
        if (!_value) {
            throw InvalidOperationError("The awaited stream completed without a value");
        }
        return std::move(*_value);
    }

private:
    void Arrive(std::optional<T> value) {
        if (std::exchange(_arrived, true)) {
            return;
        }
        _value = std::move(value);
        if (_waiter) {
            // Has to stay last: the resumed frame may destroy this awaiter before the call
            // returns.
            _waiter->Resume();
        }
    }

    Observable<T> _stream;
    Disposable _subscription;
    std::optional<T> _value;
    Coroutine* _waiter = nullptr;
    bool _arrived = false;
};

} // namespace Detail

/// Awaiting a stream yields its next value, without suspending when that comes at once, as a property's does.
template <class T>
Detail::StreamAwaiter<T> operator co_await(const Observable<T>& stream) {
    return Detail::StreamAwaiter<T>(stream);
}

} // namespace Engine
