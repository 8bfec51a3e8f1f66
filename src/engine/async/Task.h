#pragma once

#include "engine/async/StreamAwaiter.h"
#include "engine/core/Log.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

template <class T>
struct TaskState final : Coroutine {
    std::optional<T> result;
};

template <>
struct TaskState<void> final : Coroutine {};

template <class T>
struct TaskResult : PromiseBase<TaskState<T>> {
    void return_value(T value) const { this->state->result = std::move(value); }
};

template <>
struct TaskResult<void> : PromiseBase<TaskState<void>> {
    void return_void() const {}
};

template <class T>
class TaskPromise : public TaskResult<T> {
public:
    TaskPromise() = default;

    /// The first argument of a member coroutine is its object. (g++ 12 passes over a constrained constructor.)
    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<First>>) {
            _owner = const_cast<std::remove_cvref_t<First>*>(&first);
        }
    }

    Task<T> get_return_object() {
        this->state->Attach(std::coroutine_handle<TaskPromise>::from_promise(*this), true);
        this->state->BelongTo(_owner);
        return Task<T>(this->state);
    }

    std::suspend_never initial_suspend() const { return {}; }

private:
    Object* _owner = nullptr;
};

template <class T>
struct TaskAwaiter : CoroutineAwaiter {
    explicit TaskAwaiter(std::shared_ptr<Coroutine> task) : CoroutineAwaiter{std::move(task)} {}

    T await_resume() const {
        awaited->RethrowError();
        if constexpr (!std::is_void_v<T>) {
            return *static_cast<TaskState<T>&>(*awaited).result;
        }
    }
};

} // namespace Detail

/// A coroutine that starts at once and needs no one to hold it. One that is a member of a component belongs to it:
/// it runs on while the component is disabled and is dropped when it is destroyed. Dropping unwinds the frame and
/// the frames that await it. An exception reaches whoever awaits the task, and otherwise the log.
///
/// Coroutines take their arguments by value and are never capturing lambdas. g++ 12 destroys lambdas and braced
/// temporaries twice when they stand inside a `co_await` expression: give them a name in the statement before.
template <class T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    Task(const Task& other) : Task(other._state) {}
    Task& operator=(Task other) {
        std::swap(_state, other._state);
        return *this;
    }
    ~Task() { _state->RemoveHolder(); }

    /// It has returned or thrown.
    bool IsDone() const { return _state->Finished(); }

    Detail::TaskAwaiter<T> operator co_await() const { return Detail::TaskAwaiter<T>(_state); }

    /// Calls `action` when the task has returned, at once if it has. Disposing drops the call, not the task.
    [[nodiscard]] Disposable Then(std::function<void()> action) const {
        const auto call = CallAfter(*this, std::move(action));
        return Disposable(call._state);
    }

private:
    friend promise_type;
    template <class>
    friend class Task;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) { _state->AddHolder(); }

    static Task<> CallAfter(Task task, std::function<void()> action);

    std::shared_ptr<Detail::TaskState<T>> _state;
};

template <class T>
Task<> Task<T>::CallAfter(Task task, std::function<void()> action) {
    try {
        co_await task;
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Engine
