/*
 * Carries one rigid body through a physics step: its settings, velocity and forces go into a
 * btRigidBody, and the resulting pose and velocity come back. BeginStep prepares Bullet's body,
 * the owner of the world then steps it, and EndStep collects the result. The last two step results
 * are kept apart from the pose that the transform shows, so that drawing between steps does not
 * disturb the simulation. AdoptOutsideMoves has to run before anything is shown, because showing
 * overwrites the transform.
 */
#include "engine/physics/simulation/DynamicBody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Transform.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {

namespace {

/// Covers what gravity, forces and spin add to a body's way within one step.
constexpr float ReachMargin = 0.5F;
/// A part that has shifted less than this within its body has only met with rounding.
constexpr float PartTolerance = 1e-3F;

btVector3 FreeAxes(AxisSet locked) {
    // A free axis gets 1 and a locked one 0, so locking only y gives (1, 0, 1).
    return ToBullet(Vec3(!locked.x, !locked.y, !locked.z));
}

} // namespace

DynamicBody::DynamicBody(btDynamicsWorld& world, RigidBody& source)
    : _world(world), _source(source), _body(source._mass, nullptr, nullptr) {
    _previous = _latest = _shown = {source.GetTransform().Position(), source.GetTransform().Rotation()};
    _body.setActivationState(DISABLE_DEACTIVATION);
    // Enters the world with an empty shape; the first BeginStep finds the actual parts and
    // assembles again.
    Assemble({});
}

DynamicBody::~DynamicBody() {
    // The world holds a plain pointer to _body, so it must let go before the members are
    // destroyed.
    _world.removeRigidBody(&_body);
}

void DynamicBody::AdoptOutsideMoves() {
    const Transform& transform = _source->GetTransform();
    if (transform.Position() != _shown.position) {
        // Setting both step results makes the body jump instead of gliding there from its old
        // place. Rotation is handled separately, so turning the object leaves its position in the
        // simulation alone.
        _previous.position = _latest.position = _shown.position = transform.Position();
    }
    if (transform.Rotation() != _shown.rotation) {
        _previous.rotation = _latest.rotation = _shown.rotation = transform.Rotation();
    }
}

void DynamicBody::ShowLatest() {
    Show(_latest);
}

void DynamicBody::ShowInterpolated(float fraction) {
    if (_source->_interpolates) {
        // This trails the simulation by up to a step: between x = 4 and x = 8, a fraction of 0.25
        // shows 5.
        Show({Math::Lerp(_previous.position, _latest.position, fraction),
              Math::Slerp(_previous.rotation, _latest.rotation, fraction)});
    } else {
        Show(_latest);
    }
}

Aabb DynamicBody::BeginStep() {
    if (std::vector<Part> parts = CollectParts(); !std::ranges::equal(parts, _parts, IsSame)) {
        Assemble(std::move(parts));
    }
    // Has to follow Assemble, because addRigidBody gives the body the world's own gravity.
    ApplySettings();

    RigidBody& source = *_source;
    btTransform pose = ToBullet(_latest.position, _latest.rotation);
    // Bullet's origin is the center of mass. With the center at (0, 1, 0) in an unrotated object
    // at (5, 0, 0), Bullet gets (5, 1, 0), and EndStep goes back by the negated offset.
    pose.setOrigin(pose * _centerOfMass);
    _body.setCenterOfMassTransform(pose);
    // The source's velocity replaces Bullet's in each step, while spin is kept only in Bullet's
    // body. The factors clear what is left along axes that have since been locked.
    _body.setLinearVelocity(ToBullet(source._velocity) * _body.getLinearFactor());
    _body.setAngularVelocity(_body.getAngularVelocity() * _body.getAngularFactor());
    // Taking the force and leaving zero makes it act for one step only.
    _body.applyCentralForce(ToBullet(std::exchange(source._force, Vec3(0))));
    _body.applyTorque(ToBullet(std::exchange(source._torque, Vec3(0))));

    btVector3 min;
    btVector3 max;
    _body.getAabb(min, max);
    // At speed 10 and a step of 0.02, the margin is 0.2 + 0.5 = 0.7.
    const float way = glm::length(source._velocity) * Time::PhysicsStepLength;
    return Aabb{FromBullet(min), FromBullet(max)}.Grown(way + ReachMargin);
}

void DynamicBody::EndStep() {
    const btTransform& pose = _body.getCenterOfMassTransform();
    _previous = std::exchange(_latest, {FromBullet(pose * -_centerOfMass), FromBullet(pose.getRotation())});
    _source->_velocity = FromBullet(_body.getLinearVelocity());
    Show(_latest);
}

bool DynamicBody::IsSame(const Part& a, const Part& b) {
    const auto isNear = [](const btVector3& u, const btVector3& v) { return u.distance(v) < PartTolerance; };
    // Shapes are compared by address, since a resized collider gets another one. Two rows of the
    // basis are enough, as they determine the third in a rotation.
    return a.shape == b.shape && a.layer == b.layer && isNear(a.pose.getOrigin(), b.pose.getOrigin()) &&
           isNear(a.pose.getBasis()[0], b.pose.getBasis()[0]) && isNear(a.pose.getBasis()[1], b.pose.getBasis()[1]);
}

std::vector<DynamicBody::Part> DynamicBody::CollectParts() const {
    const btTransform object = ToBullet(_shown.position, _shown.rotation);
    std::vector<Part> parts;
    for (const PlacedCollider* placed : ColliderSet::Current().SolidPartsOf(*_source)) {
        parts.push_back({placed->volume.Shape(), object.inverseTimes(placed->volume.Pose()), placed->layer});
    }
    return parts;
}

void DynamicBody::Assemble(std::vector<Part> parts) {
    // Bullet takes the layer bits when a body is added, and its cached pairs refer to the old
    // shape, so any change needs a removal first.
    _world.removeRigidBody(&_body);
    _shape = std::make_unique<btCompoundShape>(false);
    _parts = std::move(parts);

    _centerOfMass.setZero();
    for (const Part& part : _parts) {
        // A plain average that ignores the parts' sizes: origins at x = 0 and x = 4 give 2.
        // Without parts the center stays at zero.
        _centerOfMass += part.pose.getOrigin() / static_cast<float>(_parts.size());
    }
    LayerMask layers;
    _collidingLayers = {};
    for (const Part& part : _parts) {
        _shape->addChildShape(btTransform(part.pose.getBasis(), part.pose.getOrigin() - _centerOfMass),
                              part.shape.get());
        layers.bits |= LayerMask::Of(part.layer).bits;
        _collidingLayers.bits |= PhysicsSettings::Current().CollidingLayers(part.layer).bits;
    }

    btVector3 inertia(0, 0, 0);
    _shape->calculateLocalInertia(_source->_mass, inertia);
    _body.setCollisionShape(_shape.get());
    _body.setMassProps(_source->_mass, inertia);
    _world.addRigidBody(&_body, static_cast<int>(layers.bits), static_cast<int>(_collidingLayers.bits));
}

void DynamicBody::ApplySettings() {
    const RigidBody& source = *_source;
    _body.setLinearFactor(FreeAxes(source._lockedPosition));
    _body.setAngularFactor(FreeAxes(source._lockedRotation));
    _body.setGravity(ToBullet(source._gravity ? PhysicsSettings::Current().Gravity() : Vec3(0)));
    _body.setDamping(source._damping, source._spinDamping);
    _body.setFriction(source._friction);
    _body.setRestitution(source._bounciness);
}

void DynamicBody::Show(Pose pose) {
    Transform& transform = _source->GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    // Read back instead of copied from the pose, because AdoptOutsideMoves compares exactly and
    // would take a rounding difference for an outside move.
    _shown = {transform.Position(), transform.Rotation()};
}

} // namespace Engine
