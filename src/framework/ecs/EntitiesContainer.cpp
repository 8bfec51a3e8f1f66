/*
 * Keeps the ordered set of registered entities and announces its real changes: registering a held
 * entity, or updating or removing an unknown one, is silent. The set changes before the
 * announcement, so listeners already see the new state.
 */
#include "framework/ecs/EntitiesContainer.h"

#include "engine/content/Describe.h"

namespace Ombrix::Core {

ENGINE_DESCRIBE(EntitiesContainer, Behaviour, "Ombrix.Core.EntitiesContainer") {}

std::vector<Handle<Entity>> EntitiesContainer::GetAllEntitiesWithComponent(const TypeInfo& componentType) const {
    std::vector<Handle<Entity>> entities = _registeredEntities.ToVector();
    // Tests what the entity last published, which can lag behind a component switched during this
    // frame.
    std::erase_if(entities, [&](Handle<Entity> entity) { return !entity->HasEnabled(componentType); });
    return entities;
}

void EntitiesContainer::RegisterEntity(Handle<Entity> entity) {
    if (_registeredEntities.Add(entity)) {
        EntityRegistered.Execute(entity);
    }
}

void EntitiesContainer::UpdateEntityRegistration(Handle<Entity> entity) {
    if (_registeredEntities.Contains(entity)) {
        EntityRegistrationUpdated.Execute(entity);
    }
}

void EntitiesContainer::UnregisterEntity(Handle<Entity> entity) {
    if (_registeredEntities.Remove(entity)) {
        EntityUnregistered.Execute(entity);
    }
}

} // namespace Ombrix::Core
