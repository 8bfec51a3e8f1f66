/*
 * Runs an action after a delay, once or repeatedly, as a routine on a behaviour. The shorter
 * overloads fill in defaults and end in the full one, which picks the clock and starts the
 * coroutine. The handle it returns is what stopping needs.
 */
#include "framework/extensions/scene/BehaviourTimerExtensions.h"

#include "engine/async/Wait.h"

namespace Vantoru::Utils::BehaviourTimerExtensions {

namespace {

// Takes its parameters by value, because the coroutine goes on after the starting call has
// returned.
Routine Timer(float delay, bool repeatable, TimeMode mode, std::function<void()> action) {
    // Game time goes through this wait even with a delay of 0.
    if (mode == TimeMode::Game || delay > 0) {
        co_await Wait::Seconds(delay, mode);
    }
    action();
    // A repeating timer runs until its routine is stopped.
    while (repeatable) { // NOLINT(bugprone-infinite-loop)
        co_await Wait::Seconds(delay, mode);
        action();
    }
}

} // namespace

RoutineHandle StartBehaviourTimer(Handle<Behaviour> behaviour, float delay, bool repeatable, bool ignoreTimeScale,
                                  std::function<void()> action) {
    if (!behaviour) {
        return {};
    }
    const TimeMode mode = ignoreTimeScale ? TimeMode::Real : TimeMode::Game;
    return behaviour->StartRoutine(Timer(delay, repeatable, mode, std::move(action)));
}

RoutineHandle StartBehaviourTimer(Handle<Behaviour> behaviour, float delay, bool repeatable,
                                  std::function<void()> action) {
    return StartBehaviourTimer(behaviour, delay, repeatable, false, std::move(action));
}

RoutineHandle StartBehaviourTimer(Handle<Behaviour> behaviour, float delay, std::function<void()> action) {
    // This `false` is `repeatable`; the next overload adds its own for game time.
    return StartBehaviourTimer(behaviour, delay, false, std::move(action));
}

void StopBehaviourTimer(Handle<Behaviour> behaviour, RoutineHandle& timer) {
    // Empties the caller's handle first, so it is cleared even when the behaviour is gone.
    const RoutineHandle running = std::exchange(timer, {});
    if (behaviour) {
        running.Stop();
    }
}

Handle<Engine::RectTransform> RectTransform(const Behaviour& behaviour) {
    return behaviour.GetComponent<Engine::RectTransform>();
}

} // namespace Vantoru::Utils::BehaviourTimerExtensions
