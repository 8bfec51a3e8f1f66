#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/PointerHandlers.h"

#include <algorithm>

/// Finds the receivers of pointer events and calls them.
namespace Engine::Dispatch {

/// The object of the topmost graphic that takes the pointer there, or an empty handle.
Handle<SceneObject> ObjectAt(Vec2 screenPoint);

template <class Handler>
bool Listens(Handle<Component> component) {
    return component && component->IsActiveAndEnabled() && component.As<Handler>();
}

/// The object itself or its nearest ancestor with a running `Handler`, or an empty handle.
template <class Handler>
Handle<SceneObject> Receiver(Handle<SceneObject> object) {
    if (!object || std::ranges::any_of(object->GetComponents<Component>(), Listens<Handler>)) {
        return object;
    }
    const Handle<Transform> parent = object->GetTransform().Parent();
    return parent ? Receiver<Handler>(parent->Owner()) : nullptr;
}

/// Does nothing for a receiver that is gone.
template <class Handler>
void Send(Handle<SceneObject> receiver, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (!receiver) {
        return;
    }
    for (const Handle<Component> component : receiver->GetComponents<Component>()) {
        if (Listens<Handler>(component)) {
            Log::Guard([&] { (*component.As<Handler>().*handle)(event); }, component);
        }
    }
}

} // namespace Engine::Dispatch
