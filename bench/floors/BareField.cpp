/*
 * Builds a repeatable field of units and shots and mirrors it in a Bullet world that only detects
 * collisions. `Step` writes the moved shots into their collision objects before it runs detection,
 * while the units stay where they were added.
 */
#include "floors/BareField.h"

#include "engine/core/Random.h"
#include "engine/physics/simulation/BulletMath.h"

namespace Bench {

using namespace Engine;

namespace {

constexpr float ShotWayPerStep = 0.3F;
// Group bits. Each kind's mask names only the other's group, so unit pairs and shot pairs are
// filtered out.
constexpr int Units = 1;
constexpr int Shots = 2;

} // namespace

Field::Field(std::size_t count, float side) : _side(side) {
    // The fixed seed gives equal arguments the same field; reordering the draws below would change
    // it.
    RandomSource random(1);
    const auto anywhere = [&] { return Vec3{random.Range(0.0F, side), 0, random.Range(0.0F, side)}; };
    for (std::size_t i = 0; i < count; ++i) {
        units.push_back(anywhere());
        shots.push_back(anywhere());
        _ways.push_back(Math::FromEuler({0, random.Range(0.0F, 360.0F), 0}) * Axis::Forward * ShotWayPerStep);
    }
}

BareColliders::BareColliders(const Field& field, float unitRadius, float unitHeight, float shotRadius)
    : _capsule(unitRadius, unitHeight - 2 * unitRadius), _sphere(shotRadius) {
    for (std::size_t i = 0; i < field.units.size(); ++i) {
        // The world keeps a pointer to each object, and a deque does not move its elements when it
        // grows at the end.
        Add(_units.emplace_back(), _capsule, field.units[i], Units, Shots);
        Add(_shots.emplace_back(), _sphere, field.shots[i], Shots, Units);
    }
}

void BareColliders::Step(Field& field) {
    for (std::size_t i = 0; i < _shots.size(); ++i) {
        _shots[i].getWorldTransform().setOrigin(ToBullet(field.MoveShot(i)));
    }
    _bullet.world.performDiscreteCollisionDetection();
}

void BareColliders::Add(btCollisionObject& object, btCollisionShape& shape, Vec3 position, int group, int mask) {
    object.setCollisionShape(&shape);
    object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object.setWorldTransform(ToBullet(position, {}));
    _bullet.world.addCollisionObject(&object, group, mask);
}

} // namespace Bench
