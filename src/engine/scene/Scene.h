#pragma once

#include "engine/async/Task.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Owns every scene object, templates included, and runs their components' callbacks.
class Scene {
public:
    static Scene& Current();

    /// Replaces the objects that are not kept across scenes by those of "scenes/<name>.json". A broken file throws
    /// `ContentError` and changes nothing.
    void Load(const std::string& name);
    /// The same in the next frame.
    static Task<> LoadAsync(std::string name);

    /// The top objects, in sibling order.
    std::vector<Handle<SceneObject>> Roots() const;
    /// By its path from the top, active or not: "Canvas/Fade".
    Handle<SceneObject> Find(std::string_view path) const { return SceneObject::FindAmong(Roots(), path); }

    /// In hierarchy order.
    template <class T>
    std::vector<Handle<T>> FindComponents(Include include = Include::ActiveOnly) const {
        std::vector<Handle<T>> found;
        for (const Handle<SceneObject> root : Roots()) {
            if (root->ActiveSelf() || include == Include::Inactive) {
                const std::vector<Handle<T>> inTree = root->GetComponentsInChildren<T>(include);
                found.insert(found.end(), inTree.begin(), inTree.end());
            }
        }
        return found;
    }

    template <class T>
    Handle<T> FindComponent(Include include = Include::ActiveOnly) const {
        const std::vector<Handle<T>> found = FindComponents<T>(include);
        return found.empty() ? Handle<T>() : found.front();
    }

    /// Templates included.
    std::size_t ObjectCount() const { return _objects.size(); }

    // Building: a tree is made outside the scene, where it gets no callbacks, and enters when it is complete.

    SceneObject& CreateOutside(std::string name, const TypeInfo& transformType);
    SceneObject& CopyOutside(SceneObject& original);
    /// The same, and notes in `counterpart` the copy of `part`, an object or component of the tree.
    SceneObject& CopyOutside(SceneObject& original, const Object& part, ObjectId& counterpart);
    /// Keeps the local pose. `place` runs when the tree has its parent, before any callback.
    void Enter(SceneObject& root, Transform* parent, const std::function<void()>& place = {});

    // For the frame loop.

    /// Carries out the pending destructions and only then runs the pending `FirstFrame` callbacks.
    void Settle();
    void RunPhysicsStep() { _physicsStep.Run(); }
    void RunEachFrame() { _eachFrame.Run(); }
    void RunAfterFrame() { _afterFrame.Run(); }
    void AnnouncePause(bool paused) const;
    /// Announces the quit, then destroys the scene and the templates.
    void Shutdown();

private:
    friend class Behaviour;
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    /// Plain pointers are safe within one call: memory is released only between callbacks.
    using Components = std::vector<Component*>;

    SceneObject& NewObject(std::string name);
    static Component& Attach(SceneObject& object, const TypeInfo& type);
    SceneObject& CopyStructure(SceneObject& original, CopyMap& copies);
    Component& AddComponent(SceneObject& object, const TypeInfo& type);
    void Admit(SceneObject& object, Components& admitted);
    void Start(const Components& admitted, const std::vector<SceneObject*>& roots);

    void RefreshActivity(SceneObject& object);
    void RefreshActivity(Component& component);
    static void SpreadActivity(SceneObject& object, Components& affected);
    void Reconcile(const Components& components);
    static void CreateIfDue(Component& component);
    void SwitchIfDue(Component& component);

    void Demolish(SceneObject& root);
    void Demolish(Component& component);
    static void CollectTree(SceneObject& object, std::vector<SceneObject*>& objects);
    static bool SayFarewell(Component& component);
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Transform*> _roots;
    std::uint64_t _nextOrder = 0;
    CallbackList _firstFrame{Callback::FirstFrame, &Component::FirstFrame};
    CallbackList _eachFrame{Callback::EachFrame, &Component::EachFrame};
    CallbackList _physicsStep{Callback::PhysicsStep, &Component::PhysicsStep};
    CallbackList _afterFrame{Callback::AfterFrame, &Component::AfterFrame};
};

} // namespace Engine
