/*
 * Maps linear progress to eased progress. Each family is written once, in its slow-starting form,
 * and the other two forms are derived by mirroring it.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace Engine {

namespace {

using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Math::Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158F;
    // Dips below zero before it rises: 0.5 gives about -0.088.
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

// The shape turned by half a circle: with `Quad`, 0.25 gives 1 - 0.75² = 0.4375.
float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

// Two half-size copies that meet at 0.5: with `Quad`, 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Shape in, float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Keeps both ends exact, free of rounding in the shapes.
    if (t <= 0 || t >= 1) {
        return Math::Clamp01(t);
    }
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    }
    return t;
}

} // namespace Engine
