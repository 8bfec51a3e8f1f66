#include "engine/content/Content.h"
#include "engine/render/QualitySettings.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Engine;
using Testing::Harness;

namespace {

constexpr glm::ivec2 ScreenSize{540, 960};

/// Spreads them over the part of the arena that its camera sees.
void PlaceFigures(int count) {
    const Vec3 field(12, 0, 24);
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    Instantiate(Content::LoadTemplate("render/Arena.json"));
    for (int i = 0; i < count; ++i) {
        const Vec3 share = Vec3(i % side, 0, i / side) / static_cast<float>(side);
        Instantiate(Content::LoadTemplate("render/Figure.json"), (share - 0.5F) * field);
    }
}

/// Reading the picture back makes the device finish it within the measured time.
void MeasureDrawing(benchmark::State& state, const Harness& engine) {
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
BENCHMARK(DrawFigures)->Arg(0)->Arg(10)->Arg(300)->Arg(1'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawAtQualityLevel(benchmark::State& state) {
    constexpr int Figures = 300;
    const Harness engine({.screenSize = ScreenSize});
    PlaceFigures(Figures);
    QualitySettings::Current().SetLevel(static_cast<int>(state.range(0)));
    state.SetLabel(QualitySettings::Current().Active().name);
    MeasureDrawing(state, engine);
}
BENCHMARK(DrawAtQualityLevel)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
