#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Type attribute: an object takes at most one component of this type.
struct OnePerObject {};

/// A part of a scene object. Callbacks go in creation order, parents before children, and only to components that
/// override them. An exception that leaves one is logged. A constructor cannot reach the object yet.
class Component : public Object {
    ENGINE_TYPE(Component);

public:
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return *_transform; }

    /// True from `WhenEnabled` to `WhenDisabled`.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    Handle<T> GetComponent() const {
        return _owner->GetComponent<T>();
    }

protected:
    /// Once, when its object is first active, even if the component is disabled. All components of a scene or a
    /// copy get it before any gets `WhenEnabled`.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before its first per-frame callback, and after the destructions that were pending.
    virtual void FirstFrame() {}
    virtual void EachFrame() {}
    virtual void PhysicsStep() {}
    /// After every `EachFrame`, stream, timer and tween of the frame.
    virtual void AfterFrame() {}
    virtual void WhenDisabled() {}
    /// Only if it got `WhenCreated`. Every handle into its tree still works.
    virtual void WhenDestroyed() {}

    /// To every created component, before the scene is destroyed.
    virtual void WhenApplicationQuits() {}
    virtual void WhenApplicationPaused(bool /*paused*/) {}

    /// As it enters the scene, active or not, before any of the callbacks above.
    virtual void WhenConstructed() {}
    /// When a content file adds it, before the authored values, which win over what it sets.
    virtual void Reset() {}

private:
    friend class Behaviour;
    friend class CallbackList;
    friend class Scene;
    friend class TreeReader;

    void Demolish() final;

    SceneObject* _owner = nullptr;
    /// The owner's, kept here too: the walks over many components that only want their place skip the owner.
    Transform* _transform = nullptr;
    CompositeDisposable _routines;
    /// Rises with the time of entering the scene.
    std::uint64_t _order = 0;
    CallbackSet _overridden;
    /// The callback lists that hold it.
    CallbackSet _listed;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _firstFramePending = false;
    bool _dying = false;
    bool _destroyed = false;
};

} // namespace Engine
