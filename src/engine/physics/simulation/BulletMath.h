/*
 * Converts vectors, rotations and poses between the engine's math types and Bullet's, component by
 * component and without any scaling.
 */
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

namespace Engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    // Quat is built with w first, whereas btQuaternion takes it last.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace Engine
