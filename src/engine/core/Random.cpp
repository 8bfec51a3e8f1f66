/*
 * Mixes a 64-bit counter into random numbers and backs the `Random` functions with one shared
 * source that lasts for the run.
 */
#include "engine/core/Random.h"

#include "engine/core/Math.h"
#include "engine/core/RunState.h"

namespace Engine {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The width is worked out in 64 bits because it may not fit an int: from -2147483648 to
    // 2147483647 it is 4294967295.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Range(float min, float max) {
    // The low 24 bits convert to float without rounding, so the share runs from exactly 0 to
    // exactly 1.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return Math::Lerp(min, max, static_cast<float>(Next() & Steps) / Steps);
}

void Random::Seed(std::uint64_t seed) {
    RunState<RandomSource>() = RandomSource(seed);
}

int Random::Range(int min, int max) {
    return RunState<RandomSource>().Range(min, max);
}

float Random::Range(float min, float max) {
    return RunState<RandomSource>().Range(min, max);
}

} // namespace Engine
