#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Engine {

/// One pointer from its press to its release. The objects that it deals with are chosen at the press.
class Gesture {
public:
    /// Screen pixels from the press.
    static constexpr float DragThreshold = 10;

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);

private:
    void TrackHover();
    void BeginDrag();

    PointerEvent _event;
    Handle<SceneObject> _pressed;
    Handle<SceneObject> _dragged;
    bool _overPressed = true;
    bool _dragging = false;
};

} // namespace Engine
