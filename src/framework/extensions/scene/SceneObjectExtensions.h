#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/Namespaces.h"

namespace Engine {
class Material;
}

namespace Vantoru::Utils::SceneObjectExtensions {

/// Puts the transform under `parent`, unturned and unscaled at its origin.
void InitializeParent(Transform& transform, Handle<Transform> parent);
/// Gives one UI rectangle the corner offsets of another.
void CopyOffsets(const SceneObject& from, const SceneObject& to);

/// An active copy under `parent`, placed by `InitializeParent`; with `saveOffests`, it has the original's offsets.
Handle<SceneObject> InstantiateInParent(Handle<SceneObject> original, Handle<Transform> parent,
                                        bool saveOffests = false);
Handle<SceneObject> InstantiateInParent(Handle<SceneObject> original, Handle<SceneObject> parent,
                                        bool saveOffests = false);

/// The same, returning the copy's T.
template <class T, class Parent>
Handle<T> InstantiateInParent(Handle<SceneObject> original, Parent&& parent, bool saveOffests = false) {
    return InstantiateInParent(original, parent, saveOffests)->template GetComponent<T>();
}

/// The names from the top down; nothing for a missing transform.
std::optional<std::string> GetFullHierarchyName(Handle<Transform> transform, std::string_view separator = "->");

using ObjectPredicate = std::function<bool(SceneObject&)>;

/// Visits the accepted direct children, the last first. The action may remove children.
void GetChildren(Handle<Transform> transform, const ObjectPredicate& predicate,
                 const std::function<void(SceneObject&)>& action);

/// The same over the direct children's components of type T.
template <class T, class Predicate, class Action>
void GetChildren(Handle<Transform> transform, Predicate predicate, Action action) {
    const auto accepts = [&](SceneObject& child) {
        const Handle<T> component = child.GetComponent<T>();
        return component && predicate(*component);
    };
    GetChildren(transform, accepts, [&](SceneObject& child) { action(*child.GetComponent<T>()); });
}

/// Detaches the accepted direct children now and destroys them later in the frame.
void RemoveAllChildren(Handle<Transform> transform, const ObjectPredicate& predicate);
void RemoveAllChildren(Handle<Transform> transform);

/// Empty when the object has a plain transform.
Handle<Engine::RectTransform> RectTransform(const SceneObject& object);

template <class T>
Handle<T> EnsureComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

template <class T>
Handle<T> GetComponentInChildren(const SceneObject& object, bool includeInactive) {
    return object.GetComponentInChildren<T>(includeInactive ? Include::Inactive : Include::ActiveOnly);
}

/// Parents before children, inactive ones included.
template <class T>
std::vector<Handle<T>> GetComponentsInChildHierarchy(Handle<SceneObject> object) {
    return object ? object->GetComponentsInChildren<T>(Include::Inactive) : std::vector<Handle<T>>();
}

/// At the parent's origin, unscaled, and unturned in the world.
Handle<SceneObject> CreateEmptyChild(SceneObject& parent, std::string name);

/// Shaders need no mending on this platform.
template <class T>
T FixLocalShaders(T object) {
    return object;
}

bool checkMaterialIsCloneOrInstance(Handle<Material> material);
/// Destroys the own material copies of the renderers in the object's active tree.
void ClearMaterials(SceneObject& object);
/// Destroys those of their shared materials that are copies.
void ClearSharedMaterials(SceneObject& object);
void DestroyWithMaterials(SceneObject& object);

bool GetActive(const SceneObject& object);

} // namespace Vantoru::Utils::SceneObjectExtensions
