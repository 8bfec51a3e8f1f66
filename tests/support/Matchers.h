/*
 * Lets tests compare float vectors by distance, and prints them readably when a comparison fails.
 */
#pragma once

#include "engine/core/Math.h"

#include <gmock/gmock.h>

namespace glm {

// GoogleTest finds this by argument-dependent lookup, so it has to live in glm's own namespace. A
// vector prints as "(1, 2, 3)".
template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) {
        *out << (i == 0 ? "(" : ", ") << vector[i];
    }
    *out << ')';
}

} // namespace glm

namespace Testing {

/// Matches a vector within `tolerance` of `expected`.
template <glm::length_t N>
auto Near(glm::vec<N, float> expected, float tolerance = 1e-3F) {
    return testing::ResultOf(
        "distance from " + testing::PrintToString(expected),
        [expected](glm::vec<N, float> actual) { return glm::distance(actual, expected); }, testing::Le(tolerance));
}

} // namespace Testing
