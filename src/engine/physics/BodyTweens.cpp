/*
 * Builds each tween from a getter and a setter that reach the body through its handle.
 */
#include "engine/physics/BodyTweens.h"

#include "engine/tween/Tweens.h"

namespace Engine::Tweens {

Tween MoveX(Handle<RigidBody> body, float to, float seconds) {
    const auto moveTo = [=](float x) {
        // The position is read anew on each call, so that whatever else moves the body along y or
        // z is kept.
        const Vec3 position = body->GetTransform().Position();
        body->MoveTo({x, position.y, position.z});
    };
    return To(body, [=] { return body->GetTransform().Position().x; }, moveTo, to, seconds);
}

Tween Rotate(Handle<RigidBody> body, Vec3 toDegrees, float seconds) {
    const auto turnTo = [=](Vec3 degrees) { body->TurnTo(Math::FromEuler(degrees)); };
    return To(body, [=] { return body->GetTransform().EulerAngles(); }, turnTo, toDegrees, seconds);
}

} // namespace Engine::Tweens
