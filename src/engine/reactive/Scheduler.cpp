/*
 * Keeps timed observers in one heap per time mode, with the earliest due at the front. `Set`
 * stamps each timer with an order number and the current frame, and `Fire` takes out what has come
 * due and then completes it, repeats it or puts it back.
 */
#include "engine/reactive/Scheduler.h"

#include "engine/core/RunState.h"

#include <algorithm>
#include <tuple>

namespace Engine {

Scheduler& Scheduler::Current() {
    return RunState<Scheduler>();
}

TimerQueue::~TimerQueue() {
    for (std::vector<Timer>& heap : _heaps) {
        for (const Timer& timer : std::exchange(heap, {})) {
            timer.observer->Abandon();
        }
    }
}

void TimerQueue::Once(ObserverPtr<Unit> observer, double seconds, TimeMode mode) {
    Set(std::move(observer), Time::Now(mode) + std::max(0.0, seconds), std::nullopt, mode);
}

void TimerQueue::Repeat(ObserverPtr<Unit> observer, double period, TimeMode mode) {
    period = std::max(0.0, period);
    Set(std::move(observer), Time::Now(mode) + period, period, mode);
}

void TimerQueue::Fire() {
    Fire(TimeMode::Game);
    Fire(TimeMode::Real);
}

// The standard heap algorithms keep the greatest element at the front, which by this comparison is
// the earliest timer.
bool TimerQueue::IsLater(const Timer& a, const Timer& b) {
    return std::tie(a.due, a.order) > std::tie(b.due, b.order);
}

void TimerQueue::Set(ObserverPtr<Unit> observer, double due, std::optional<double> period, TimeMode mode) {
    Push({due, _nextOrder++, Time::FrameCount(), period, std::move(observer)}, mode);
}

void TimerQueue::Push(Timer timer, TimeMode mode) {
    Heap(mode).push_back(std::move(timer));
    std::ranges::push_heap(Heap(mode), IsLater);
}

void TimerQueue::Fire(TimeMode mode) {
    const double now = Time::Now(mode);
    std::vector<Timer>& heap = Heap(mode);
    std::vector<Timer> due;
    while (!heap.empty() && heap.front().due <= now + Time::Tolerance) {
        std::ranges::pop_heap(heap, IsLater);
        due.push_back(std::move(heap.back()));
        heap.pop_back();
    }

    // Runs after the due timers have left the heap, because an observer may set new ones.
    for (Timer& timer : due) {
        if (timer.setInFrame == Time::FrameCount()) {
            Push(std::move(timer), mode);
        } else if (!timer.period) {
            Log::Guard([&] { timer.observer->Finish({}); });
        } else if (!timer.observer->Ended()) {
            // Queued again before the observer runs. Counting from the due time avoids drift: due
            // at 1.0 with a period of 0.5 and fired at 1.02, it is next due at 1.5. Fired as late
            // as 3.0, it is next due at 3.0, so missed turns are not made up one by one.
            Set(timer.observer, std::max(timer.due + *timer.period, now), timer.period, mode);
            Log::Guard([&] { timer.observer->Next({}); });
        }
    }
}

} // namespace Engine
