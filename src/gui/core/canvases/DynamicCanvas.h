#pragma once

#include "gui/core/canvases/CanvasBase.h"

namespace Vantoru::Gui::Canvases {

/// A second root canvas with a container for lasting and one for short-lived free UI content.
class DynamicCanvas : public CanvasBase {
    ENGINE_TYPE(DynamicCanvas);

public:
    /// The newest live one, or empty.
    static Handle<DynamicCanvas> Instance();

    Handle<RectTransform> PersistentContainer() const { return _persistentContainer; }
    Handle<RectTransform> TemporaryContainer() const { return _temporaryContainer; }
    Vec2 Resolution() const { return _canvasScaler->ReferenceResolution(); }

    /// Switches the canvases of the direct children that are switched on themselves, the last child first.
    void SetCanvasesEnabled(bool enabled);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    static void CanvasSetEnabled(SceneObject& object, bool enabled);

    Handle<RectTransform> _persistentContainer;
    Handle<RectTransform> _temporaryContainer;
};

} // namespace Vantoru::Gui::Canvases
