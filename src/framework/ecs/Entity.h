#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

#include <algorithm>

namespace Ombrix::Core {

class EntitiesContainer;

using TypeList = std::vector<const TypeInfo*>;

/// Knows the entity components of its object and publishes which of them are enabled, once after any frame in which
/// that may have changed. The first frame of an entity component adds one where it is missing.
class Entity : public Behaviour {
    ENGINE_TYPE(Entity);

public:
    /// The exact types of the components that were enabled at the last republish.
    const TypeList& EnabledComponents() const { return _enabledComponents; }
    bool HasEnabled(const TypeInfo& type) const {
        return std::ranges::find(_enabledComponents, &type) != _enabledComponents.end();
    }

    /// The component of exactly that type, if it was there when the entity was created or came by `AddEComponent`.
    template <class T>
    Handle<T> EComponent() const {
        return Handle<T>::Unchecked(Find(TypeOf<T>()).Id());
    }

    /// The existing T, or a new one.
    template <class T>
    Handle<T> AddEComponent() {
        return Handle<T>::Unchecked(FindOrAdd(TypeOf<T>()).Id());
    }

    template <class T>
    void EnableComponent() {
        SetComponentEnabled(TypeOf<T>(), true);
    }

    template <class T>
    void DisableComponent() {
        SetComponentEnabled(TypeOf<T>(), false);
    }

    /// Republishes now.
    void UpdateRegistration();

    bool NeedToUpdateRegistration = false;

private:
    struct Mapping {
        const TypeInfo* type = nullptr;
        Handle<Behaviour> component;
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void AfterFrame() override;
    void WhenDisabled() override;

    Handle<Behaviour> Find(const TypeInfo& type) const;
    Handle<Behaviour> FindOrAdd(const TypeInfo& type);
    void SetComponentEnabled(const TypeInfo& type, bool enabled) const;
    bool HasRegistry() const;

    Handle<EntitiesContainer> _entitiesContainer;
    std::vector<Mapping> _allComponents;
    TypeList _enabledComponents;
};

} // namespace Ombrix::Core
