/*
 * Controls the life of a coroutine's frame, which awaiters suspend and resume. The frame goes in
 * `Finish` when the coroutine has run to its end, and its waiters are resumed; it goes in `Unwind`
 * when the coroutine is dropped, and they are ended too. A frame cannot be destroyed while it
 * executes, so a drop during `_running` is carried out by the next `Suspend`.
 */
#include "engine/async/Coroutine.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

#include <utility>

namespace Engine::Detail {

namespace {

struct FreeTasks {
    CompositeDisposable tasks;
};

std::size_t liveFrames = 0;

} // namespace

void Coroutine::Attach(std::coroutine_handle<> frame, bool running) {
    _frame = frame;
    _running = running;
    ++liveFrames;
}

void Coroutine::BelongTo(Object* owner) {
    SetContext(owner);
    const Disposable self(shared_from_this());
    if (owner) {
        self.AddTo(*owner);
    } else {
        self.AddTo(RunState<FreeTasks>().tasks);
    }
}

void Coroutine::Resume() {
    if (!Ended()) {
        _running = true;
        _frame.resume();
    }
}

void Coroutine::Suspend() {
    _running = false;
    _hasSuspended = true;
    if (Ended()) {
        Unwind();
    }
}

void Coroutine::Finish() noexcept {
    // Destroying the frame destroys the promise and its share of this state, so another share has
    // to last until the end.
    const auto keepAlive = shared_from_this();
    _running = false;
    // Set before `End`, so that `Release` leaves the frame to the lines below.
    _finished = true;
    End();
    std::exchange(_frame, {}).destroy();
    --liveFrames;

    // Waiters run before the report: one that rethrows the error marks it as seen, and it is not
    // logged.
    for (const auto& waiter : std::exchange(_waiters, {})) {
        waiter->Resume();
    }
    // A task that fails before its first suspension has yet to be returned to its caller, who may await it.
    if (_hasSuspended) {
        ReportError();
    }
}

void Coroutine::SuspendUntilFinished(Coroutine& waiter) {
    if (_frame) {
        _waiters.push_back(waiter.shared_from_this());
    } else {
        // Without a frame this coroutine was dropped. The waiter is still running, so it is only
        // marked here and unwound by `Suspend` below.
        waiter.End();
    }
    waiter.Suspend();
}

void Coroutine::RethrowError() {
    if (_error) {
        _errorSeen = true;
        std::rethrow_exception(_error);
    }
}

void Coroutine::ReportError() {
    if (_error && !std::exchange(_errorSeen, true)) {
        Log::Exception(_error, _context);
    }
}

void Coroutine::RemoveHolder() {
    if (--_holders == 0) {
        ReportError();
    }
}

void Coroutine::Release() {
    if (!_running && !_finished) {
        Unwind();
    }
}

void Coroutine::Unwind() {
    const auto keepAlive = shared_from_this();
    std::exchange(_frame, {}).destroy();
    --liveFrames;
    for (const auto& waiter : std::exchange(_waiters, {})) {
        waiter->End();
    }
}

std::size_t Coroutine::LiveCount() {
    return liveFrames;
}

void DropFreeTasks() {
    RunState<FreeTasks>().tasks.Dispose();
}

} // namespace Engine::Detail
