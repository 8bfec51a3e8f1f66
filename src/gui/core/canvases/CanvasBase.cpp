/*
 * Looks up the scaler and the canvas on its own object at creation, then sets the scale once in
 * the first frame, from the screen's width alone.
 */
#include "gui/core/canvases/CanvasBase.h"

#include "engine/content/Describe.h"
#include "engine/platform/Screen.h"
#include "framework/logging/VantoruLog.h"

namespace Vantoru::Gui::Canvases {

ENGINE_DESCRIBE(CanvasBase, Behaviour, "Vantoru.Gui.Canvases.CanvasBase") {
    type.Abstract();
}

void CanvasBase::WhenCreated() {
    _canvasTransform = Handle<Transform>(&GetTransform()).As<RectTransform>();
    _canvasScaler = GetComponent<CanvasScaler>();
    CanvasObject = GetComponent<Canvas>();
    if (!_canvasScaler) {
        Utils::VantoruLog::LogError("No canvas scaler found on " + Owner().Name());
        return;
    }
    Owner().KeepAcrossScenes();
}

void CanvasBase::FirstFrame() {
    if (_canvasScaler && _canvasScaler->Mode() == ScaleMode::ConstantPixelSize) {
        // A screen 1440 pixels wide gives 1440 / 1080, about 1.33 pixels per unit.
        _canvasScaler->SetScaleFactor(static_cast<float>(Screen::Width()) / ReferenceWidth);
    }
}

} // namespace Vantoru::Gui::Canvases
