/*
 * Builds the common transform tweens on `To`, handing it the getter and setter of the property to
 * animate.
 */
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {

namespace {

// Animates y alone through a getter and setter for the whole position, in world or local space as
// the caller picks.
Tween AlongY(Handle<Transform> transform, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), float to,
             float seconds) {
    const auto setY = [=](float y) {
        // Read anew at every step, so that x and z keep what others have set since the last one.
        const Vec3 position = (*transform.*get)();
        (*transform.*set)({position.x, y, position.z});
    };
    return To(Handle<Object>(transform), [=] { return (*transform.*get)().y; }, setY, to, seconds);
}

} // namespace

Tween MoveY(Handle<Transform> transform, float to, float seconds) {
    return AlongY(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalMove(Handle<Transform> transform, Vec3 to, float seconds) {
    return To(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween LocalMoveY(Handle<Transform> transform, float to, float seconds) {
    return AlongY(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Scale(Handle<Transform> transform, Vec3 to, float seconds) {
    return To(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

} // namespace Engine::Tweens
