#include "engine/render/text/Font.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

/// More than any one screen asks of an empty atlas.
void StartAndRasteriseAscii(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const Testing::Harness engine;
        for (char32_t character = U'!'; character <= U'~'; ++character) {
            Font::Default()->Glyph(character);
        }
    }
}
BENCHMARK(StartAndRasteriseAscii)->Unit(benchmark::kMillisecond);

} // namespace
