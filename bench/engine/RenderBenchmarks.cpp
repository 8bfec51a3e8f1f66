/*
 * Times drawing a grid of figures in an arena, varying their number, their materials or the
 * quality level. Each benchmark sets up its scene in a fresh harness and hands over to
 * `MeasureDrawing`, which captures the picture once per pass. Scene changes come before that call,
 * so they stay out of the measured time.
 */
#include "engine/content/Content.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Engine;
using Testing::Harness;

namespace {

constexpr glm::ivec2 ScreenSize{540, 960};
/// Figures; together they have about 60,000 triangles.
constexpr int BusyRound = 300;

/// Spreads them over the part of the arena that its camera sees.
std::vector<Handle<Renderer>> PlaceFigures(int count) {
    const Vec3 field(12, 0, 24);
    // The smallest square grid that holds the count: 10 figures need a side of 4. Figure 9 is then
    // in column 1 of row 2, a share of (0.25, 0, 0.5), and is placed at (-3, 0, 0). With a count
    // of 0 the side is 0 too, but the loop that divides by it does not run.
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    Instantiate(Content::LoadTemplate("render/Arena.json"));
    const auto original = Content::LoadTemplate("render/Figure.json")->GetComponent<Renderer>();
    std::vector<Handle<Renderer>> figures;
    for (int i = 0; i < count; ++i) {
        const Vec3 share = Vec3(i % side, 0, i / side) / static_cast<float>(side);
        figures.push_back(Instantiate(original, (share - 0.5F) * field));
    }
    return figures;
}

/// Reading the picture back makes the device finish it within the measured time.
void MeasureDrawing(benchmark::State& state, const Harness& engine) {
    // An untimed first capture keeps work done only on the first drawing out of the results.
    engine.Capture();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(engine.Capture());
    }
    state.counters["drawCalls"] = Graphics::Statistics().drawCalls;
    state.counters["triangles"] = Graphics::Statistics().triangles;
}

void DrawFigures(benchmark::State& state) {
    const Harness engine({.screenSize = ScreenSize});
    PlaceFigures(static_cast<int>(state.range(0)));
    MeasureDrawing(state, engine);
}
// Wall time also covers drawing done on threads other than this one. The run with 0 figures shows
// what the arena costs alone.
BENCHMARK(DrawFigures)->Arg(0)->Arg(10)->Arg(BusyRound)->Arg(1'000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// With as many materials as figures, nothing is left to instance.
void DrawInMaterials(benchmark::State& state) {
    const Harness engine({.screenSize = ScreenSize});
    const std::vector<Handle<Renderer>> figures = PlaceFigures(BusyRound);
    const auto materials = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Figures take materials in turn: with 32, figure 40 takes that of figure 8. The argument
        // must not be 0, because of the remainder.
        figures[i]->SetSharedMaterial(figures[i % materials]->OwnMaterial());
    }
    MeasureDrawing(state, engine);
}
BENCHMARK(DrawInMaterials)->Arg(1)->Arg(32)->Arg(BusyRound)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawAtQualityLevel(benchmark::State& state) {
    const Harness engine({.screenSize = ScreenSize});
    PlaceFigures(BusyRound);
    QualitySettings::Current().SetLevel(static_cast<int>(state.range(0)));
    // Read after `SetLevel`, so that the label names the level being measured.
    state.SetLabel(QualitySettings::Current().Active().name);
    MeasureDrawing(state, engine);
}
BENCHMARK(DrawAtQualityLevel)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
