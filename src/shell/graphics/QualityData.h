#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::GameGraphics {

/// The size of the picture that the main camera draws, against the screen's.
enum class GeneralDownsample { Native = 0, Downsample2x2 = 1, Downsample4x4 = 2 };
ENGINE_ENUM(GeneralDownsample, Native, Downsample2x2, Downsample4x4)

/// Samples a pixel; none is 1.
enum class AntiAliasing { None = 1, Multisampling2x = 2, Multisampling4x = 4, Multisampling8x = 8 };
ENGINE_ENUM(AntiAliasing, None, Multisampling2x, Multisampling4x, Multisampling8x)

/// The value is the frame rate itself.
enum class TargetFps { Fps30 = 30, Fps60 = 60 };
ENGINE_ENUM(TargetFps, Fps30, Fps60)

/// The settings of one quality level.
struct QualityData {
    /// Read by the image-effects pass.
    GameGraphics::GeneralDownsample GeneralDownsample = GameGraphics::GeneralDownsample::Native;
    /// For the record only: the engine's quality configuration of the level decides the multisampling.
    AntiAliasing GeneralAntiAliasing = AntiAliasing::None;
    TargetFps GeneralTargetFps = TargetFps::Fps30;
    /// Off, the main camera draws straight to the screen, at full size.
    bool PostProcessEnabled = true;

    void Fields(auto& field) {
        field("GeneralDownsample", GeneralDownsample);
        field("GeneralAntiAliasing", GeneralAntiAliasing);
        field("GeneralTargetFps", GeneralTargetFps);
        field("PostProcessEnabled", PostProcessEnabled);
    }

    bool operator==(const QualityData&) const = default;
};

} // namespace Vantoru::GameGraphics
