#pragma once

#include "engine/physics/CapsuleCollider.h"

namespace Engine {

/// A capsule that is walked by hand, without forces or gravity.
class CharacterController : public CapsuleCollider {
    ENGINE_TYPE(CharacterController);

public:
    /// Moves at once, stopping at the solid colliders in its way and sliding along them.
    void Move(Vec3 offset);
    /// The last move ran into a floor.
    bool IsGrounded() const { return _grounded; }

private:
    void LeaveObstacles();

    bool _grounded = false;
};

} // namespace Engine
