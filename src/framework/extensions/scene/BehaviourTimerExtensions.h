#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "framework/Namespaces.h"

/// Delayed actions that run as routines, and so end when their behaviour is disabled.
namespace Vantoru::Utils::BehaviourTimerExtensions {

/// Starts nothing on a missing behaviour. In real time, a `delay` of 0 or less runs the action at once, and then
/// once a frame if it repeats.
RoutineHandle StartBehaviourTimer(Handle<Behaviour> behaviour, float delay, bool repeatable, bool ignoreTimeScale,
                                  std::function<void()> action);
RoutineHandle StartBehaviourTimer(Handle<Behaviour> behaviour, float delay, bool repeatable,
                                  std::function<void()> action);
RoutineHandle StartBehaviourTimer(Handle<Behaviour> behaviour, float delay, std::function<void()> action);

/// Stops the timer and empties its handle.
void StopBehaviourTimer(Handle<Behaviour> behaviour, RoutineHandle& timer);

/// Empty when the behaviour's object has a plain transform.
Handle<Engine::RectTransform> RectTransform(const Behaviour& behaviour);

} // namespace Vantoru::Utils::BehaviourTimerExtensions
