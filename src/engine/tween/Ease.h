#pragma once

#include "engine/core/Enum.h"

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack
};
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
            OutBack, InOutBack)

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Maps 0 to 0 and 1 to 1; the back easings leave that range in between.
float Evaluate(Ease ease, float t);

} // namespace Engine
