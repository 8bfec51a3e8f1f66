/*
 * Times three engine costs without game logic: frames over components that add no behaviour,
 * copying and destroying an object tree, and frames that call many stream subscribers. Each
 * benchmark builds its own harness and does its setup before the timed loop.
 */
#include "engine/content/Content.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/reactive/Streams.h"
#include "engine/scene/Behaviour.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

using namespace Engine;
using Testing::Harness;

namespace {

class Idler : public Behaviour {
    ENGINE_TYPE(Idler);

    Handle<Transform> _anchor;
    float _speed = 0;
};

// These field names are the keys that the JSON in `CopyAndDestroyTemplate` sets, so both must
// change together.
ENGINE_DESCRIBE(Idler, Behaviour, "Bench.Idler") {
    type.Field("anchor", &Idler::_anchor);
    type.Field("speed", &Idler::_speed);
}

void IdleFrame(benchmark::State& state) {
    Harness engine;
    for (int i = 0; i < state.range(0); ++i) {
        engine.Add<Idler>();
    }
    for ([[maybe_unused]] auto _ : state) {
        engine.Frame();
    }
}
// The run with no components gives the cost of the bare frame, to subtract from the other.
BENCHMARK(IdleFrame)->Arg(0)->Arg(10'000);

void CopyAndDestroyTemplate(benchmark::State& state) {
    Harness engine({.registerTypes = [](TypeRegistry& types) { types.Add<Idler>(); }});
    // The root is one of the objects, so an argument of 10 gives nine children. It must be at
    // least 1, as 0 would wrap around in `std::size_t`.
    const std::vector<std::string_view> children(static_cast<std::size_t>(state.range(0)) - 1,
                                                 R"({"components": {"Idler": {"anchor": "..", "speed": 2}}})");
    engine.WriteContent("Tree.json", fmt::format(R"({{"children": [{}]}})", fmt::join(children, ",")));
    const Handle<SceneObject> original = Content::LoadTemplate("Tree.json");
    for ([[maybe_unused]] auto _ : state) {
        Destroy(Instantiate(original));
        // Flushing in each pass charges whatever destruction leaves for the flush to the pass that
        // caused it.
        Lifetime::Current().Flush();
    }
}
BENCHMARK(CopyAndDestroyTemplate)->Arg(10);

void FrameSubscriptions(benchmark::State& state) {
    Harness engine;
    CompositeDisposable subscriptions;
    std::int64_t calls = 0;
    for (int i = 0; i < state.range(0); ++i) {
        Streams::EveryFrame().Subscribe([&] { ++calls; }).AddTo(subscriptions);
    }
    for ([[maybe_unused]] auto _ : state) {
        engine.Frame();
    }
    state.SetItemsProcessed(calls);
}
BENCHMARK(FrameSubscriptions)->Arg(10'000);

} // namespace
