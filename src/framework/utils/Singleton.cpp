/*
 * Gives each singleton class its one component: the one already held, else a match in the current
 * scene, else a new one on its own object. Once shutdown is flagged, nothing is looked up or
 * created.
 */
#include "framework/utils/Singleton.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Ombrix::Utilities {

namespace {

Handle<Component> FindInScene(const TypeInfo& type) {
    for (const Handle<Component> component : Scene::Current().FindComponents<Component>()) {
        // A subclass counts as a match too, and the first match wins.
        if (component->Type().IsA(type)) {
            return component;
        }
    }
    return {};
}

} // namespace

Handle<Component> SingletonState::Instance(const TypeInfo& type, std::string (*objectName)(const TypeInfo&)) {
    if (m_ShuttingDown) {
        Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", type.FullName());
        return {};
    }
    // Recursive, so a nested request on the same thread does not deadlock.
    const std::scoped_lock lock(m_Lock);
    if (!m_Instance) {
        m_Instance = FindInScene(type);
    }
    if (!m_Instance) {
        const Handle<SceneObject> object = SceneObject::Create(objectName(type));
        m_Instance = object->AddComponent(type);
        object->KeepAcrossScenes();
    }
    return m_Instance;
}

std::string ShortTypeName(const TypeInfo& type) {
    return std::string(type.Name());
}

} // namespace Ombrix::Utilities
