#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/BulletWorld.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

#include <deque>

using namespace Engine;
using Testing::Harness;

namespace {

constexpr float UnitRadius = 0.3F;
constexpr float UnitHeight = 1.4F;
constexpr float ShotRadius = 0.15F;
constexpr float ShotWayPerStep = 0.3F;
constexpr float AreaPerUnit = 2.5F;

/// Standing units, and as many shots, which fly straight and come back in at the opposite edge.
class Field {
public:
    explicit Field(std::size_t count) : _side(std::sqrt(AreaPerUnit * static_cast<float>(count))) {
        RandomSource random(1);
        const auto anywhere = [&] { return Vec3{random.Range(0.0F, _side), 0, random.Range(0.0F, _side)}; };
        for (std::size_t i = 0; i < count; ++i) {
            units.push_back(anywhere());
            shots.push_back(anywhere());
            _ways.push_back(Math::FromEuler({0, random.Range(0.0F, 360.0F), 0}) * Axis::Forward * ShotWayPerStep);
        }
    }

    Vec3 MoveShot(std::size_t index) { return shots[index] = glm::mod(shots[index] + _ways[index], _side); }

    std::vector<Vec3> units;
    std::vector<Vec3> shots;

private:
    float _side;
    std::vector<Vec3> _ways;
};

/// With `pooled`, a shot is switched off and on again at every hit.
void PhysicsStep(benchmark::State& state, bool pooled) {
    Harness engine;
    engine.WriteContent(
        "Unit.json",
        fmt::format(R"({{"layer": "Unit", "components": {{"CapsuleCollider": {{"radius": {}, "height": {}}}}}}})",
                    UnitRadius, UnitHeight));
    engine.WriteContent(
        "Shot.json",
        fmt::format(R"({{"layer": "Bullet", "components": {{"SphereCollider": {{"radius": {}, "trigger": true}}}}}})",
                    ShotRadius));
    Field field(static_cast<std::size_t>(state.range(0)));
    for (const Vec3& position : field.units) {
        Instantiate(Content::LoadTemplate("Unit.json"))->GetTransform().SetPosition(position);
    }
    double hits = 0;
    std::vector<Handle<SceneObject>> shots;
    while (shots.size() < field.shots.size()) {
        const Handle<SceneObject> shot = shots.emplace_back(Instantiate(Content::LoadTemplate("Shot.json")));
        Physics::TriggerEntered(*shot)
            .Subscribe([&hits, shot, pooled](Handle<Collider>) {
                ++hits;
                shot->SetActive(!pooled);
                shot->SetActive(true);
            })
            .AddTo(*shot);
    }

    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t i = 0; i < shots.size(); ++i) {
            shots[i]->GetTransform().SetPosition(field.MoveShot(i));
        }
        engine.Frame(Time::PhysicsStepLength);
    }
    state.counters["hits"] = {hits, benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(PhysicsStep, Steady, false)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PhysicsStep, Pooled, true)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

/// The same field on bare Bullet. `PhysicsStep/Steady` may cost 1.5 times as much.
void PhysicsStepFloor(benchmark::State& state) {
    constexpr int Units = 1;
    constexpr int Shots = 2;
    Field field(static_cast<std::size_t>(state.range(0)));
    btCapsuleShape capsule(UnitRadius, UnitHeight - 2 * UnitRadius);
    btSphereShape sphere(ShotRadius);
    std::deque<btCollisionObject> units;
    std::deque<btCollisionObject> shots;
    BulletWorld bullet;
    const auto add = [&](btCollisionObject& object, btCollisionShape& shape, Vec3 position, int group, int mask) {
        object.setCollisionShape(&shape);
        object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object.setWorldTransform(ToBullet(position, {}));
        bullet.world.addCollisionObject(&object, group, mask);
    };
    for (std::size_t i = 0; i < field.units.size(); ++i) {
        add(units.emplace_back(), capsule, field.units[i], Units, Shots);
        add(shots.emplace_back(), sphere, field.shots[i], Shots, Units);
    }

    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t i = 0; i < shots.size(); ++i) {
            shots[i].getWorldTransform().setOrigin(ToBullet(field.MoveShot(i)));
        }
        bullet.world.performDiscreteCollisionDetection();
    }
}
BENCHMARK(PhysicsStepFloor)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
