/*
 * Draws a bool that is true with about the given probability, which is clamped to 0 through 1.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Extensions::BoolExtension {

inline bool RandomBool(float probability = 0.5F) {
    return Math::Clamp01(probability) >= Random::Range(0.0F, 1.0F);
}

} // namespace Tarnwick::Common::Extensions::BoolExtension
