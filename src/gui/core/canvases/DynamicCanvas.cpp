/*
 * Registers itself in the run state when it is created, so that `Instance` finds it without a
 * scene search, and takes itself out when it is destroyed. The two containers are authored fields
 * that it only hands out.
 */
#include "gui/core/canvases/DynamicCanvas.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"
#include "framework/extensions/scene/SceneObjectExtensions.h"

namespace Vantoru::Gui::Canvases {

namespace {

struct TheDynamicCanvas {
    Handle<DynamicCanvas> instance;
};

} // namespace

ENGINE_DESCRIBE(DynamicCanvas, CanvasBase, "Vantoru.Gui.Canvases.DynamicCanvas") {
    type.Field("_persistentContainer", &DynamicCanvas::_persistentContainer);
    type.Field("_temporaryContainer", &DynamicCanvas::_temporaryContainer);
}

Handle<DynamicCanvas> DynamicCanvas::Instance() {
    const Handle<DynamicCanvas> instance = RunState<TheDynamicCanvas>().instance;
    return instance ? instance : nullptr;
}

void DynamicCanvas::SetCanvasesEnabled(bool enabled) {
    // A child that is switched off keeps its canvas as it was, and a child without a canvas is
    // passed over.
    Utils::SceneObjectExtensions::GetChildren(
        &GetTransform(), [](SceneObject& child) { return child.ActiveSelf(); },
        [enabled](SceneObject& child) { CanvasSetEnabled(child, enabled); });
}

void DynamicCanvas::WhenCreated() {
    CanvasBase::WhenCreated();
    RunState<TheDynamicCanvas>().instance = this;
}

void DynamicCanvas::WhenDestroyed() {
    // A newer canvas may have registered since; the older one must not clear that entry.
    if (RunState<TheDynamicCanvas>().instance == Handle<DynamicCanvas>(this)) {
        RunState<TheDynamicCanvas>().instance = nullptr;
    }
}

void DynamicCanvas::CanvasSetEnabled(SceneObject& object, bool enabled) {
    if (const Handle<Canvas> canvas = object.GetComponent<Canvas>()) {
        canvas->SetEnabled(enabled);
    }
}

} // namespace Vantoru::Gui::Canvases
