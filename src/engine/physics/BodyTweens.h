#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"

/// Tweens that move a body with `MoveTo` and `TurnTo`.
namespace Engine::Tweens {

Tween MoveX(Handle<RigidBody> body, float to, float seconds);
/// Interpolates the world Euler angles themselves, so that angles beyond 360° give whole extra turns.
Tween Rotate(Handle<RigidBody> body, Vec3 toDegrees, float seconds);

} // namespace Engine::Tweens
