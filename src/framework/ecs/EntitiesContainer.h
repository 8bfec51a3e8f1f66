#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/reactive/Subject.h"
#include "framework/ecs/Entity.h"
#include "framework/utils/Singleton.h"

namespace Ombrix::Core {

/// The live, enabled entities. Its announcements reach the systems before the operation returns.
class EntitiesContainer : public Utilities::Singleton<EntitiesContainer> {
    ENGINE_TYPE(EntitiesContainer);

public:
    const OrderedSet<Handle<Entity>>& RegisteredEntities() const { return _registeredEntities; }
    /// Those on which exactly that type is enabled.
    std::vector<Handle<Entity>> GetAllEntitiesWithComponent(const TypeInfo& componentType) const;

    void RegisterEntity(Handle<Entity> entity);
    void UpdateEntityRegistration(Handle<Entity> entity);
    void UnregisterEntity(Handle<Entity> entity);

    ReactiveCommand<Handle<Entity>> EntityRegistered;
    ReactiveCommand<Handle<Entity>> EntityRegistrationUpdated;
    ReactiveCommand<Handle<Entity>> EntityUnregistered;

private:
    OrderedSet<Handle<Entity>> _registeredEntities;
};

} // namespace Ombrix::Core
