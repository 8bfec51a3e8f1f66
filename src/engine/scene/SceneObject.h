#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/core/Handle.h"

#include <span>
#include <string>

namespace Engine {

class Component;
class Transform;

/// Whether a search through a tree enters objects that are switched off.
enum class Include { ActiveOnly, Inactive };

/// A named node of the scene that owns components. Its place in the hierarchy is its transform's.
class SceneObject final : public Object {
    ENGINE_TYPE(SceneObject);

public:
    /// An empty, active object at its parent's origin, or at the top of the scene.
    static Handle<SceneObject> Create(std::string name, Handle<Transform> parent = {});
    /// The same with another kind of transform, such as a UI rectangle.
    static Handle<SceneObject> Create(std::string name, Handle<Transform> parent, const TypeInfo& transformType);

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top down, with "/" between them.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// Rises whenever an object's layer changes, so that those who keep layers know when to read them again.
    static std::uint64_t LayerChanges();

    /// Its own switch.
    bool ActiveSelf() const { return _activeSelf; }
    /// It and all its ancestors are switched on. Never true for a template.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// The callbacks of the components that it affects have run when it returns.
    void SetActive(bool active);

    /// False for templates and for objects that are still being read or copied.
    bool InScene() const { return _inScene; }
    /// Lets the tree that holds this object survive scene loads.
    void KeepAcrossScenes();

    Transform& GetTransform() const { return *_transform; }

    /// Follows names, "." and ".." with "/" between them; of equal names the first. Empty when there is none.
    Handle<SceneObject> Find(std::string_view path);
    /// The same, starting with the name of one of `objects`.
    static Handle<SceneObject> FindAmong(std::span<const Handle<SceneObject>> objects, std::string_view path);

    /// On an active object, the component's `WhenCreated` and `WhenEnabled` have run when it returns.
    Handle<Component> AddComponent(const TypeInfo& type);
    /// False when the type is `OnePerObject` and the object has one.
    bool CanAddComponent(const TypeInfo& type) const;

    template <Described T>
    Handle<T> AddComponent() {
        return Handle<T>::Unchecked(AddComponent(T::StaticType()).Id());
    }

    /// The first component that is a `type`, or an empty handle.
    Handle<Component> GetComponent(const TypeInfo& type) const;

    /// The first component that is a T, which may be an interface, or an empty handle.
    template <class T>
    Handle<T> GetComponent() const {
        for (const Attached& attached : _components) {
            if (attached.Is<T>()) {
                return Handle<T>::Unchecked(attached.component->Id());
            }
        }
        return {};
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        ForEachComponent<T>([&](Handle<T> component) { found.push_back(component); });
        return found;
    }

    /// This object's, whatever its switch says, then its descendants', parents before children.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        std::vector<Handle<T>> found;
        ForEachComponentInChildren<T>([&](Handle<T> component) { found.push_back(component); }, include);
        return found;
    }

    /// Calls `visit` with each of `GetComponents`, without making the list. The visit must leave the object's
    /// components as they are.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const Attached& attached : _components) {
            if (attached.Is<T>()) {
                visit(Handle<T>::Unchecked(attached.component->Id()));
            }
        }
    }

    /// The same for `GetComponentsInChildren`. The visit must leave the tree and its components as they are.
    template <class T, class Visit>
    void ForEachComponentInChildren(Visit&& visit, Include include = Include::ActiveOnly) const {
        VisitTree(include, [&](const SceneObject& object) { object.ForEachComponent<T>(visit); });
    }

    template <class T>
    Handle<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
        const std::vector<Handle<T>> found = GetComponentsInChildren<T>(include);
        return found.empty() ? Handle<T>() : found.front();
    }

    /// This object's or the nearest ancestor's.
    template <class T>
    Handle<T> GetComponentInParent() const {
        Handle<T> found;
        for (const SceneObject* object = this; object && !found; object = object->ParentObject()) {
            found = object->GetComponent<T>();
        }
        return found;
    }

private:
    friend class Scene;

    SceneObject() = default;
    void Demolish() override;

    const SceneObject* ParentObject() const;
    void VisitTree(Include include, const std::function<void(const SceneObject&)>& visit) const;

    /// A component beside its exact type, so that a search by type reads only the list.
    struct Attached {
        template <class T>
        bool Is() const {
            if constexpr (Described<T>) {
                return type->IsA(T::StaticType());
            } else {
                return dynamic_cast<const T*>(component.get()) != nullptr;
            }
        }

        const TypeInfo* type;
        /// A `Component`.
        std::unique_ptr<Object> component;
    };

    std::string _name;
    /// The transform comes first.
    std::vector<Attached> _components;
    Transform* _transform = nullptr;
    /// Its place in the scene's list of all objects.
    std::size_t _storeIndex = 0;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _inScene = false;
    bool _keptAcrossScenes = false;
    bool _dying = false;
};

} // namespace Engine
