/*
 * Turns a screen point into the object that owns the topmost graphic hit there, if any.
 */
#include "engine/ui/events/Dispatch.h"

#include "engine/ui/canvas/GraphicStack.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

Handle<SceneObject> Dispatch::ObjectAt(Vec2 screenPoint) {
    const Handle<Graphic> graphic = GraphicStack::Raycast(screenPoint);
    return graphic ? &graphic->Owner() : nullptr;
}

} // namespace Engine
