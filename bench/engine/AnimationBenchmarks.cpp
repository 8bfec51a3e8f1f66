/*
 * Times frames in which many copies of one small animated hierarchy play a looping state. The JSON
 * is spawned once, and further animators are copied from that first one before timing starts.
 */
#include "engine/animation/Animator.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

using namespace Engine;
using Testing::Harness;

namespace {

// Each key is a time and a value. The tracks all end at 0.4 on the value they had at 0, so the
// loop closes without a jump.
constexpr std::string_view Runner = R"({
    "components": {"Animator": {"stagger": true, "graph": {
        "bools": ["IsRunning"],
        "states": {"Idle": null, "Run": {"loop": true, "ease": "InOutSine", "tracks": {
            "Body:position": [[0, 0], [0.2, [0, 0.2, 0]], [0.4, 0]],
            "Body/Left:rotation": [[0, [40, 0, 0]], [0.2, [-40, 0, 0]], [0.4, [40, 0, 0]]],
            "Body/Right:rotation": [[0, [-40, 0, 0]], [0.2, [40, 0, 0]], [0.4, [-40, 0, 0]]]}}},
        "transitions": [{"to": "Run", "when": "IsRunning", "fade": 0.1}]}}},
    "children": [{"name": "Body", "children": [{"name": "Left"}, {"name": "Right"}]}]})";

void RunningAnimators(benchmark::State& state) {
    constexpr HashedName IsRunning = "IsRunning";
    Harness engine;
    std::vector animators{engine.Spawn(Runner)->GetComponent<Animator>()};
    // The spawned animator already counts, so an argument of 1000 makes 999 copies.
    while (std::ssize(animators) < state.range(0)) {
        animators.push_back(Instantiate(animators.front()));
    }
    for ([[maybe_unused]] auto _ : state) {
        for (const Handle<Animator> animator : animators) {
            animator->SetBool(IsRunning, true);
        }
        engine.Frame();
    }
}
BENCHMARK(RunningAnimators)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
