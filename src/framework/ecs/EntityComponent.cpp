/*
 * Runs the life cycle of a data component and tells its entity when the enabled set may have
 * changed. The entity is looked up in the first frame, so the flag raised there makes up for the
 * one that the first enable could not deliver.
 */
#include "framework/ecs/EntityComponent.h"

#include "engine/content/Describe.h"
#include "framework/ecs/EntitiesContainer.h"
#include "framework/utils/ProhibitedCallbacks.h"

namespace Ombrix::Core {

namespace ProhibitedCallbacks = Tarnwick::Common::ProhibitedCallbacks;

ENGINE_DESCRIBE(EntityComponent<>, MBWithLog, "Ombrix.Core.EntityComponent") {
    type.Abstract();
    type.Attribute(OnePerObject{});
}

std::vector<Handle<Entity>> EntityComponent<>::EntitiesWith(const TypeInfo& componentType) {
    const Handle<EntitiesContainer> container = EntitiesContainer::Instance();
    // With no container the caller gets an empty list.
    return container ? container->GetAllEntitiesWithComponent(componentType) : std::vector<Handle<Core::Entity>>();
}

void EntityComponent<>::WhenConstructed() {
    for (const auto method : ProhibitedCallbacks::DeclaredBy(Type(), ProhibitedCallbacks::All)) {
        Log::Error("[EntityComponent]: Prohibited method declared! EntityComponent = {}; methodName = {}",
                   Type().FullName(), method);
    }
}

void EntityComponent<>::WhenCreated() {
    OnComponentCreation();
}

void EntityComponent<>::WhenEnabled() {
    OnComponentEnable();
    FlagEntity();
}

void EntityComponent<>::FirstFrame() {
    _parentEntity = Owner().GetOrAddComponent<Core::Entity>();
    FlagEntity();
}

void EntityComponent<>::WhenDisabled() {
    // Whatever systems started for this component has ended before `OnComponentDisable` runs.
    LifetimeDisposables.Clear();
    FlagEntity();
    OnComponentDisable();
}

void EntityComponent<>::FlagEntity() const {
    if (_parentEntity) {
        // Raises a flag instead of republishing, so several components switched in one frame cost
        // one update.
        _parentEntity->NeedToUpdateRegistration = true;
    }
}

} // namespace Ombrix::Core
