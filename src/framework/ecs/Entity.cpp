/*
 * Maps exact component types to the entity's components and publishes which are enabled. The map
 * is filled at creation and extended by `FindOrAdd`. Components raise `NeedToUpdateRegistration`,
 * and `AfterFrame` answers all requests of a frame with one `UpdateRegistration`.
 */
#include "framework/ecs/Entity.h"

#include "engine/content/Describe.h"
#include "framework/ecs/EntitiesContainer.h"
#include "framework/ecs/EntityComponent.h"

#include <algorithm>

namespace Ombrix::Core {

ENGINE_DESCRIBE(Entity, Behaviour, "Ombrix.Core.Entity") {
    type.Attribute(OnePerObject{});
}

void Entity::UpdateRegistration() {
    // An inactive object keeps its last published list and announces nothing.
    if (!Owner().ActiveSelf()) {
        return;
    }
    // The list must be complete before the announcement below, because listeners judge the entity
    // by `HasEnabled`.
    _enabledComponents.clear();
    for (const auto& [type, component] : _allComponents) {
        if (component && component->Enabled()) {
            _enabledComponents.push_back(type);
        }
    }
    if (HasRegistry()) {
        _entitiesContainer->UpdateEntityRegistration(this);
    }
}

void Entity::WhenCreated() {
    Owner().ForEachComponent<EntityComponent<>>([this](Handle<EntityComponent<>> component) {
        if (!Find(component->Type())) {
            _allComponents.push_back({&component->Type(), component});
        }
    });
    _entitiesContainer = EntitiesContainer::Instance();
}

void Entity::WhenEnabled() {
    if (HasRegistry()) {
        _entitiesContainer->RegisterEntity(this);
    }
}

void Entity::AfterFrame() {
    // Lowered before the update, so a request that a listener raises meanwhile is kept for the
    // next pass.
    if (std::exchange(NeedToUpdateRegistration, false)) {
        UpdateRegistration();
    }
}

void Entity::WhenDisabled() {
    if (HasRegistry()) {
        _entitiesContainer->UnregisterEntity(this);
    }
}

Handle<Behaviour> Entity::Find(const TypeInfo& type) const {
    // Compares addresses: asking for a base type does not find a derived component.
    const auto found = std::ranges::find(_allComponents, &type, &Mapping::type);
    return found == _allComponents.end() ? nullptr : found->component;
}

Handle<Behaviour> Entity::FindOrAdd(const TypeInfo& type) {
    if (const Handle<Behaviour> existing = Find(type)) {
        return existing;
    }
    const Handle<Behaviour> added = Owner().AddComponent(type).As<Behaviour>();
    // A mapping whose component was destroyed fails the test above but is still stored. Dropping
    // it keeps one mapping per type; otherwise `Find` would return the dead one first.
    std::erase_if(_allComponents, [&](const Mapping& destroyed) { return destroyed.type == &type; });
    _allComponents.push_back({&type, added});
    return added;
}

void Entity::SetComponentEnabled(const TypeInfo& type, bool enabled) const {
    if (const Handle<Behaviour> component = Find(type)) {
        component->SetEnabled(enabled);
    }
}

bool Entity::HasRegistry() const {
    return _entitiesContainer && !EntitiesContainer::IsShuttingDown();
}

} // namespace Ombrix::Core
