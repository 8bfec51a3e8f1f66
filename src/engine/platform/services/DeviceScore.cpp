/*
 * Scores the device by the renderer that OpenGL names and by how fast the processor multiplies
 * matrices. The renderer picks the band, software or GPU, and the speed picks the place within it.
 * The renderer's name can be read only with a current context, so the display's is made current
 * first and stays so.
 */
#include "engine/platform/services/DeviceScore.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Display.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine {

namespace {

constexpr float BestSoftwareScore = 20;
constexpr float BestScore = 100;
/// What a current desktop processor manages; anything faster scores the same.
constexpr double BestTransformsPerSecond = 60e6;
constexpr double MeasuringSeconds = 0.02;
constexpr int TransformsPerBatch = 1000;

constexpr std::array<std::string_view, 4> SoftwareRenderers{"llvmpipe", "softpipe", "SwiftShader", "Software"};

/// The fastest batch counts, so that other programs' turns on the processor do not.
double MeasureTransformsPerSecond() {
    const SystemClock clock;
    const Mat4 step = glm::mat4_cast(Math::FromEuler({1, 2, 3}));
    Mat4 pose(1);
    // Starting from the whole measuring time puts a floor under the result: 1000 / 0.02 = 50,000
    // transforms a second.
    double fastest = MeasuringSeconds;
    for (double start = clock.Now(), end = start + MeasuringSeconds; start < end; start = clock.Now()) {
        for (int i = 0; i < TransformsPerBatch; ++i) {
            pose *= step;
        }
        // The volatile write uses the product, so the compiler cannot drop the loop, and it comes
        // before the clock is read again.
        [[maybe_unused]] const volatile float keptFromTheOptimiser = glm::determinant(pose);
        fastest = std::min(fastest, clock.Now() - start);
    }
    return TransformsPerBatch / fastest;
}

} // namespace

float MeasureDeviceScore(Display& display) {
    try {
        display.MakeContextCurrent();
    } catch (const std::runtime_error&) {
        return 0;
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer ? DeviceScore(renderer, MeasureTransformsPerSecond()) : 0;
}

float DeviceScore(std::string_view renderer, double transformsPerSecond) {
    const bool inSoftware =
        std::ranges::any_of(SoftwareRenderers, [&](std::string_view name) { return renderer.find(name) != name.npos; });
    const auto speed = static_cast<float>(transformsPerSecond / BestTransformsPerSecond);
    // At 30 million transforms a second `speed` is 0.5, which gives 10 in software and 60 with a
    // GPU.
    return inSoftware ? Math::Lerp(0.0F, BestSoftwareScore, speed) : Math::Lerp(BestSoftwareScore, BestScore, speed);
}

} // namespace Engine
