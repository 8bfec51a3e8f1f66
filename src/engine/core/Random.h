#pragma once

#include <cstdint>

namespace Engine {

/// A seeded sequence of random numbers that is the same on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// Uniform in [min, max].
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The run's random numbers. What is only for show keeps a `RandomSource` of its own, so as not to change the game.
namespace Random {

void Seed(std::uint64_t seed);
/// Uniform in [min, max); `min` when the range is empty.
int Range(int min, int max);
/// Uniform in [min, max].
float Range(float min, float max);

} // namespace Random

} // namespace Engine
