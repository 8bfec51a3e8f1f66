#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

/// The common tweens. Each reads its first value at its first step, that is after its delay.
namespace Engine::Tweens {

/// From what `get()` returns to `to`, through `set(value)`. Neither is called once `target` is gone.
template <class Value, class Get, class Set>
Tween To(Handle<Object> target, Get get, Set set, Value to, float seconds) {
    return Tween::Start(target, seconds, [get, set, to, from = std::optional<Value>()](float progress) mutable {
        if (!from) {
            from = get();
        }
        set(Math::LerpUnclamped(*from, to, progress));
    });
}

/// A property of the target: `Tweens::To(camera, &Camera::FieldOfView, &Camera::SetFieldOfView, 70.0F, 0.5F)`.
template <class T, class Owner, class Value>
Tween To(Handle<T> target, Value (Owner::*get)() const, void (Owner::*set)(Value), Value to, float seconds) {
    return To(
        Handle<Object>(target), [=] { return (*target.*get)(); }, [=](Value value) { (*target.*set)(value); }, to,
        seconds);
}

/// For anything with `Alpha()` and `SetAlpha()`.
template <class T>
Tween Fade(Handle<T> target, float to, float seconds) {
    return To(target, &T::Alpha, &T::SetAlpha, to, seconds);
}

Tween MoveY(Handle<Transform> transform, float to, float seconds);
Tween LocalMove(Handle<Transform> transform, Vec3 to, float seconds);
Tween LocalMoveY(Handle<Transform> transform, float to, float seconds);
Tween Scale(Handle<Transform> transform, Vec3 to, float seconds);

} // namespace Engine::Tweens
