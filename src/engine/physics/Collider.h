#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class RigidBody;

/// A collider's shape at its size in the world.
struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    /// Half the size along each of its own axes. A capsule stands along y.
    Vec3 halfSize{0};

    bool operator==(const ColliderShape&) const = default;
};

/// A shape that follows its transform and meets the colliders whose layers collide with its object's. It needs no
/// body. Switching, moving and resizing it take constant time.
class Collider : public Behaviour {
    ENGINE_TYPE(Collider);

public:
    /// The body of its object or of the nearest ancestor that has one.
    Handle<RigidBody> Body() const;

protected:
    /// `scale` is the world scale without its signs.
    virtual ColliderShape ScaledShape(Vec3 scale) const = 0;
    void ShapeChanged() { _reshaped = true; }

private:
    friend class ColliderSet;
    friend class RigidBody;

    void WhenEnabled() final { RefreshPresence(); }
    void WhenDisabled() final { RefreshPresence(); }
    void RefreshPresence();

    Vec3 _center{0};
    /// A trigger stops nothing; it only reports what enters it.
    bool _trigger = false;
    bool _reshaped = false;
    /// Its place in the `ColliderSet`, while it is there.
    std::optional<std::size_t> _slot;
};

} // namespace Engine
