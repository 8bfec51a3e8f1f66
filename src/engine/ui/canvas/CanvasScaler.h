#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class ScaleMode {
    /// One unit is `ScaleFactor` pixels.
    ConstantPixelSize = 0,
    /// As large as lets the whole reference resolution fit on the screen; the canvas is longer on the other axis.
    FitReference = 1
};
ENGINE_ENUM(ScaleMode, ConstantPixelSize, FitReference)

/// Decides how many pixels a unit of the root canvas on its object takes. The canvas follows a change at once.
class CanvasScaler : public Behaviour {
    ENGINE_TYPE(CanvasScaler);

public:
    ScaleMode Mode() const { return _mode; }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Vec2 ReferenceResolution() const { return _referenceResolution; }

    /// Pixels per unit; always above zero.
    float ScaleFor(Vec2 screenSize) const;

private:
    void Validate() override;
    void WhenConstructed() override { RefitCanvas(); }

    void RefitCanvas() const;

    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vec2 _referenceResolution{1080, 1920};
};

} // namespace Engine
