/*
 * Times a physics step with moving trigger spheres among standing capsules, first through engine
 * objects, then on bare Bullet. Both sides build their `Field` from the same count through
 * `FieldFor`, so they start from the same layout and move the shots alike. In each engine pass the
 * shots move first, and the frame then finds their overlaps and runs the hit handlers.
 */
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "floors/BareField.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

using namespace Engine;
using Bench::BareColliders;
using Bench::Field;
using Testing::Harness;

namespace {

constexpr float UnitRadius = 0.3F;
constexpr float UnitHeight = 1.4F;
constexpr float ShotRadius = 0.15F;
constexpr float AreaPerUnit = 2.5F;

/// `count` units with `AreaPerUnit` each.
Field FieldFor(std::size_t count) {
    // The side grows with the root of the count, which keeps the density equal: 1000 units get a
    // side of 50, and 4000 get 100.
    return {count, std::sqrt(AreaPerUnit * static_cast<float>(count))};
}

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
    Field field = FieldFor(static_cast<std::size_t>(state.range(0)));
    for (const Vec3& position : field.units) {
        Instantiate(Content::LoadTemplate("Unit.json"))->GetTransform().SetPosition(position);
    }
    double hits = 0;
    std::vector<Handle<SceneObject>> shots;
    while (shots.size() < field.shots.size()) {
        // Copies the handle out of the vector, because the reference that `emplace_back` returns
        // would dangle once the vector grows. The handler below captures this copy by value.
        const Handle<SceneObject> shot = shots.emplace_back(Instantiate(Content::LoadTemplate("Shot.json")));
        Physics::TriggerEntered(*shot)
            .Subscribe([&hits, shot, pooled](Handle<Collider>) {
                ++hits;
                // Without `pooled` both calls pass true, so the shot is never switched off.
                shot->SetActive(!pooled);
                shot->SetActive(true);
            })
            .AddTo(*shot);
    }

    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t i = 0; i < shots.size(); ++i) {
            // `MoveShot` also stores the new position in the field, so each pass goes on from the
            // last one.
            shots[i]->GetTransform().SetPosition(field.MoveShot(i));
        }
        engine.Frame(Time::PhysicsStepLength);
    }
    // The average flag divides the total by the iterations, which reports hits per step.
    state.counters["hits"] = {hits, benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(PhysicsStep, Steady, false)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PhysicsStep, Pooled, true)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

/// The same field on bare Bullet. `PhysicsStep/Steady` may cost 1.5 times as much.
void PhysicsStepFloor(benchmark::State& state) {
    Field field = FieldFor(static_cast<std::size_t>(state.range(0)));
    BareColliders bare(field, UnitRadius, UnitHeight, ShotRadius);
    for ([[maybe_unused]] auto _ : state) {
        bare.Step(field);
    }
}
BENCHMARK(PhysicsStepFloor)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
