/*
 * Hands out the scheduler's frame and physics subjects as plain streams, and builds timed streams
 * that set a fresh timer for each subscription.
 */
#include "engine/reactive/Streams.h"

#include "engine/reactive/Scheduler.h"

namespace Engine {

Observable<> Streams::EveryFrame() {
    return Scheduler::Current().frame;
}

Observable<> Streams::EveryPhysicsStep() {
    return Scheduler::Current().physicsStep;
}

Observable<> Streams::Timer(double seconds, TimeMode mode) {
    // Captures by copy, since the function runs at each subscription, after this call has
    // returned.
    return Observable<>::Create(
        [=](const ObserverPtr<Unit>& observer) { Scheduler::Current().timers.Once(observer, seconds, mode); });
}

Observable<> Streams::Interval(double seconds, TimeMode mode) {
    return Observable<>::Create(
        [=](const ObserverPtr<Unit>& observer) { Scheduler::Current().timers.Repeat(observer, seconds, mode); });
}

Disposable Detail::After(double seconds, TimeMode mode, std::function<void()> action) {
    return Streams::Timer(seconds, mode).Subscribe(std::move(action));
}

} // namespace Engine
