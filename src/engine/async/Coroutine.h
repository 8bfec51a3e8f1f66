#pragma once

#include "engine/core/Handle.h"
#include "engine/reactive/Disposable.h"

#include <coroutine>
#include <exception>

namespace Engine::Detail {

/// The state of one task or routine, shared between its frame, its owner and those who await it. Ending it as a
/// subscription drops the coroutine.
class Coroutine : public Subscription, public std::enable_shared_from_this<Coroutine> {
public:
    /// It has returned or thrown.
    bool Finished() const { return _finished; }

    /// Takes charge of a frame; `running` says whether it starts by itself.
    void Attach(std::coroutine_handle<> frame, bool running);
    /// Names the owner in error reports.
    void SetContext(Handle<Object> context) { _context = context; }
    /// Makes the coroutine end with `owner`, or with the run when there is none.
    void BelongTo(Object* owner);

    /// Runs the frame to its next suspension, unless it has been dropped.
    void Resume();
    /// The last thing an awaiter does when it suspends the frame: a drop that had to wait happens now.
    void Suspend();
    /// The last thing the frame does.
    void Finish() noexcept;
    void Fail(std::exception_ptr error) { _error = std::move(error); }

    /// Suspends `waiter` until this coroutine has finished; drops it if this one is dropped.
    void SuspendUntilFinished(Coroutine& waiter);
    void RethrowError();
    /// Logs the error unless somebody has seen it.
    void ReportError();

    /// Counts the `Task` objects through which it could still be awaited; the last to go reports its error.
    void AddHolder() { ++_holders; }
    void RemoveHolder();

    /// How many tasks and routines hold a frame that has not ended, for finding leaks.
    static std::size_t LiveCount();

private:
    void Release() override;
    void Unwind();

    std::coroutine_handle<> _frame;
    std::vector<std::shared_ptr<Coroutine>> _waiters;
    std::exception_ptr _error;
    Handle<Object> _context;
    int _holders = 0;
    bool _running = false;
    bool _hasSuspended = false;
    bool _finished = false;
    bool _errorSeen = false;
};

/// What the promises of tasks and routines share.
template <class State>
class PromiseBase {
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { coroutine.Finish(); }
        void await_resume() const noexcept {}

        Coroutine& coroutine;
    };

public:
    FinalAwaiter final_suspend() const noexcept { return {*state}; }
    void unhandled_exception() const { state->Fail(std::current_exception()); }

    const std::shared_ptr<State> state = std::make_shared<State>();
};

/// Awaits a coroutine that has been started.
struct CoroutineAwaiter {
    bool await_ready() const { return awaited->Finished(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        awaited->SuspendUntilFinished(*waiter.promise().state);
    }

    void await_resume() const { awaited->RethrowError(); }

    std::shared_ptr<Coroutine> awaited;
};

/// Drops the tasks that belong to no object. For the end of the run.
void DropFreeTasks();

} // namespace Engine::Detail
