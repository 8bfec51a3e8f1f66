/*
 * Works out the pixels per unit for the canvas on the same object and has that canvas refit itself
 * at construction and when the factor changes.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/content/Describe.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

namespace {

constexpr float SmallestScale = 0.01F;

} // namespace

ENGINE_DESCRIBE(CanvasScaler, Behaviour, "Engine.CanvasScaler") {
    type.Attribute(OnePerObject());
    type.Field("mode", &CanvasScaler::_mode);
    type.Field("scaleFactor", &CanvasScaler::_scaleFactor);
    type.Field("referenceResolution", &CanvasScaler::_referenceResolution);
}

void CanvasScaler::SetScaleFactor(float factor) {
    _scaleFactor = factor;
    RefitCanvas();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 fit = screenSize / _referenceResolution;
    // With a reference of 1080 by 1920, a screen of 540 by 1920 gives ratios 0.5 and 1; the
    // smaller, 0.5, wins. The lower bound keeps the result above zero even for an empty screen.
    return std::max(SmallestScale, _mode == ScaleMode::FitReference ? std::min(fit.x, fit.y) : _scaleFactor);
}

void CanvasScaler::Validate() {
    if (_scaleFactor <= 0 || _referenceResolution.x <= 0 || _referenceResolution.y <= 0) {
        throw ContentError("the scale factor and the reference resolution must be above 0");
    }
}

void CanvasScaler::RefitCanvas() const {
    if (const Handle<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->FitToScreen();
    }
}

} // namespace Engine
