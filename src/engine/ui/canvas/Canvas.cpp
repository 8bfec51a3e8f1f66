/*
 * Keeps the set of running canvases and fits root canvases to the screen. Enabling and disabling
 * maintain the set, from which `GraphicStack` starts its walks. Fitting runs at construction and
 * again whenever the scaler on the same object asks for it.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Engine {

namespace {

struct RunningCanvases : OrderedSet<Handle<Canvas>> {};

} // namespace

ENGINE_DESCRIBE(Canvas, UiBehaviour, "Engine.Canvas") {
    type.Attribute(OnePerObject());
    type.Field("sortingOrder", &Canvas::_sortingOrder);
    type.Field("overrideSorting", &Canvas::_overrideSorting);
    type.Field("additionalShaderChannels", &Canvas::_additionalShaderChannels);
}

const OrderedSet<Handle<Canvas>>& Canvas::All() {
    return RunState<RunningCanvases>();
}

bool Canvas::IsRoot() const {
    const Handle<Transform> parent = GetTransform().Parent();
    // The search starts at the parent, since from its own object the canvas would find itself.
    return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}

void Canvas::FitToScreen() {
    const Handle<RectTransform> rect = GetComponent<RectTransform>();
    // A nested canvas keeps its own rectangle.
    if (rect && Owner().InScene() && IsRoot()) {
        const Vec2 screenSize = Screen::Size();
        const CanvasScaler* scaler = EnabledComponent<CanvasScaler>(*this);
        // Without an enabled scaler one unit is one pixel.
        rect->CoverScreen(screenSize, scaler ? scaler->ScaleFor(screenSize) : 1);
    }
}

void Canvas::WhenEnabled() {
    RunState<RunningCanvases>().Add(*this);
}

void Canvas::WhenDisabled() {
    RunState<RunningCanvases>().Remove(*this);
}

} // namespace Engine
