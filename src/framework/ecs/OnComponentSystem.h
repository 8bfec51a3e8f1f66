#pragma once

#include "framework/ecs/OnEntitySystem.h"

namespace Ombrix::Core {

/// An entity system that requires T and hands out the components themselves.
template <class T>
class OnComponentSystem : public OnEntitySystem {
public:
    /// In the order of taking. A component is not yet in it during `OnComponentRegistered`, and no longer during
    /// `OnComponentUnregistered`.
    const OrderedSet<Handle<T>>& AffectedComponents() const { return _affectedComponents; }

protected:
    virtual void OnComponentRegistered(Handle<T> /*component*/) {}
    virtual void OnComponentUnregistered(Handle<T> /*component*/) {}

    TypeList AdditionalRequiredComponents() const override { return TypesOf<T>(); }

    void OnEntityRegistered(Handle<Entity> entity) override {
        const Handle<T> component = entity->EComponent<T>();
        // Reported here, so that the component is held as its entity is, whatever the callback did.
        Log::Guard([&] { OnComponentRegistered(component); }, this);
        if (component && IsActiveAndEnabled()) {
            _affectedComponents.Add(component);
        }
    }

    void OnEntityUnregistered(Handle<Entity> entity) override {
        const Handle<T> component = entity->EComponent<T>();
        _affectedComponents.Remove(component);
        OnComponentUnregistered(component);
    }

    void WhenDisabled() override {
        _affectedComponents.Clear();
        OnEntitySystem::WhenDisabled();
    }

private:
    OrderedSet<Handle<T>> _affectedComponents;
};

} // namespace Ombrix::Core
