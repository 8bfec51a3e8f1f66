#pragma once

#include "engine/core/OrderedSet.h"
#include "framework/ecs/BaseSystem.h"

namespace Ombrix::Core {

/// Holds every registered entity on which all of its required component types are enabled and none of its excluded
/// ones. Disabling the system lets the entities go without calling `OnEntityUnregistered`.
class OnEntitySystem : public BaseSystem {
    ENGINE_TYPE(OnEntitySystem);

public:
    /// In the order of taking.
    const OrderedSet<Handle<Entity>>& AffectedEntities() const { return _affectedEntities; }
    bool IsEntitySuited(const Entity& entity) const;

    /// Ends the subscription when the entity is released or the system disabled; at once if it is not held.
    void AddToEntityDisposable(Handle<Entity> entity, Disposable disposable);

protected:
    virtual void OnEntityRegistered(Handle<Entity> /*entity*/) {}
    virtual void OnEntityUnregistered(Handle<Entity> /*entity*/) {}
    /// Besides those of the type's attributes.
    virtual TypeList AdditionalRequiredComponents() const { return {}; }
    virtual TypeList AdditionalExcludedComponents() const { return {}; }

    void CompleteInitialization(const CancellationToken& token) final;
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    bool Wants(Handle<Entity> entity) const;
    void TakePresentEntities(const CancellationToken& token);
    void Reconsider(Handle<Entity> entity);
    void RegisterEntity(Handle<Entity> entity);
    void AnnounceRegistered(Handle<Entity> entity);
    void UnregisterEntity(Handle<Entity> entity);

    OrderedSet<Handle<Entity>> _affectedEntities;
    TypeList _requiredComponents;
    TypeList _excludedComponents;
    Handle<EntitiesContainer> _entitiesContainer;
    /// Has an entry from the moment the system starts to take an entity.
    OrderedMap<Handle<Entity>, CompositeDisposable> _entitiesDisposables;
};

namespace SystemsEntityDisposableExtension {

/// `OnEntitySystem::AddToEntityDisposable` as an expression.
Disposable AddToEntityDisposable(Disposable disposable, Handle<OnEntitySystem> system, Handle<Entity> entity);

} // namespace SystemsEntityDisposableExtension

} // namespace Ombrix::Core
