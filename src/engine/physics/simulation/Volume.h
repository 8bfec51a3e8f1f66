#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Aabb.h"
#include "engine/physics/simulation/BulletMath.h"

#include <memory>

class btConvexShape;

namespace Engine {

/// A convex shape at a place in the world.
class Volume {
public:
    void Place(const ColliderShape& form, Vec3 position, Quat rotation);

    /// Never altered, and shared by the volumes of the same form: another size gets another shape.
    const std::shared_ptr<btConvexShape>& Shape() const { return _shape; }
    const btTransform& Pose() const { return _pose; }
    const Aabb& Bounds() const { return _bounds; }

    bool Overlaps(const Volume& other) const;
    /// The shortest move that ends a shallow overlap, in which only the rounded parts meet; otherwise zero.
    Vec3 WayOutOf(const Volume& other) const;

private:
    ColliderShape _form;
    std::shared_ptr<btConvexShape> _shape;
    btTransform _pose = btTransform::getIdentity();
    Aabb _bounds;
};

} // namespace Engine
