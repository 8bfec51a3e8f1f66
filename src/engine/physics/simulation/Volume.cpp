#include "engine/physics/simulation/Volume.h"

#include "engine/core/RunState.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Engine {

namespace {

std::shared_ptr<btConvexShape> MakeShape(const ColliderShape& form) {
    const Vec3 half = form.halfSize;
    switch (form.kind) {
    case ColliderShape::Kind::Sphere: return std::make_shared<btSphereShape>(half.x);
    case ColliderShape::Kind::Capsule: return std::make_shared<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    case ColliderShape::Kind::Box: break;
    }
    return std::make_shared<btBoxShape>(ToBullet(half));
}

/// The shapes in use, by form. A crowd of colliders of one size thus reads one shape instead of one each.
struct SharedShapes {
    using Key = std::tuple<ColliderShape::Kind, float, float, float>;

    std::map<Key, std::weak_ptr<btConvexShape>> shapes;
    /// The count at which the forms that nobody uses any more are dropped.
    std::size_t sweepAt = 64;
};

std::shared_ptr<btConvexShape> ShapeFor(const ColliderShape& form) {
    const Vec3 half = form.halfSize;
    if (std::isnan(half.x) || std::isnan(half.y) || std::isnan(half.z)) {
        return MakeShape(form);
    }
    SharedShapes& shared = RunState<SharedShapes>();
    std::weak_ptr<btConvexShape>& entry = shared.shapes[{form.kind, half.x, half.y, half.z}];
    std::shared_ptr<btConvexShape> shape = entry.lock();
    if (!shape) {
        shape = MakeShape(form);
        entry = shape;
    }
    if (shared.shapes.size() >= shared.sweepAt) {
        std::erase_if(shared.shapes, [](const auto& each) { return each.second.expired(); });
        shared.sweepAt = 2 * std::max<std::size_t>(shared.shapes.size(), 32);
    }
    return shape;
}

/// To Bullet a shape is a core with a margin round it: a point for a sphere, a line for a capsule. This is the
/// shortest way from `b`'s core to `a`'s, and zero when they meet.
Vec3 CoreGap(const Volume& a, const Volume& b) {
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(a.Shape().get(), a.Pose(), b.Shape().get(), b.Pose(),
                                                 a.Pose().getOrigin() - b.Pose().getOrigin(), result);
    return apart ? FromBullet(result.witnesses[0] - result.witnesses[1]) : Vec3(0);
}

float Margins(const Volume& a, const Volume& b) {
    return a.Shape()->getMargin() + b.Shape()->getMargin();
}

} // namespace

void Volume::Place(const ColliderShape& form, Vec3 position, Quat rotation) {
    if (!_shape || form != _form) {
        _form = form;
        _shape = ShapeFor(form);
    }
    _pose = ToBullet(position, rotation);
    btVector3 min;
    btVector3 max;
    _shape->getAabb(_pose, min, max);
    _bounds = {FromBullet(min), FromBullet(max)};
}

bool Volume::Overlaps(const Volume& other) const {
    return _bounds.Overlaps(other._bounds) && glm::length(CoreGap(*this, other)) <= Margins(*this, other);
}

Vec3 Volume::WayOutOf(const Volume& other) const {
    const Vec3 gap = CoreGap(*this, other);
    return Math::Normalized(gap) * std::max(Margins(*this, other) - glm::length(gap), 0.0F);
}

} // namespace Engine
