#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/canvas/OpacityGroup.h"

namespace Testing {

/// The one active T in the scene, or none.
template <class T>
Engine::Handle<T> Shown() {
    return Engine::Scene::Current().FindComponent<T>();
}

/// Open, and past its fades, so that it takes taps.
template <class T>
bool Settled(Engine::Handle<T> screen) {
    if (!screen || !screen->IsActiveAndEnabled()) {
        return false;
    }
    const Engine::Handle<Engine::OpacityGroup> group = screen->template GetComponent<Engine::OpacityGroup>();
    return group && group->Alpha() >= 1 && group->Interactable();
}

} // namespace Testing
