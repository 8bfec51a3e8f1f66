#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui::Canvases {

/// A root canvas of the GUI, kept across scene loads. In constant-pixel mode 1080 units span the screen's width.
class CanvasBase : public Behaviour {
    ENGINE_TYPE(CanvasBase);

public:
    Handle<RectTransform> CanvasRectTransform() const { return _canvasTransform; }
    Rect CanvasRect() const { return _canvasTransform->LocalRect(); }
    /// Nothing calls it.
    virtual ScaleMode GetUiScaleMode() const { return ScaleMode::ConstantPixelSize; }

    /// The canvas on the same object, from the creation on.
    Handle<Canvas> CanvasObject;

protected:
    /// The width that the reference layout spans, in units.
    static constexpr float ReferenceWidth = 1080;

    void WhenCreated() override;
    void FirstFrame() override;

    Handle<CanvasScaler> _canvasScaler;
    Handle<RectTransform> _canvasTransform;
};

} // namespace Vantoru::Gui::Canvases
