/*
 * Turns the current scheduler's waits and signals into streams that can be awaited.
 */
#include "engine/async/Wait.h"

#include "engine/reactive/Scheduler.h"

namespace Engine::Wait {

Observable<> NextFrame() {
    return Seconds(0);
}

Observable<> Seconds(double seconds, TimeMode mode) {
    // Runs on subscription, so each subscriber registers a wait of its own.
    return Observable<>::Create(
        [=](const ObserverPtr<Unit>& observer) { Scheduler::Current().waits.Once(observer, seconds, mode); });
}

Observable<> EndOfFrame() {
    return Scheduler::Current().endOfFrame.First();
}

Observable<> NextPhysicsStep() {
    return Scheduler::Current().physicsStepEnded.First();
}

} // namespace Engine::Wait
