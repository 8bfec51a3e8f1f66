#include "framework/ecs/OnEntitySystem.h"

#include "engine/content/Describe.h"
#include "framework/ecs/EntitiesContainer.h"

namespace Ombrix::Core {

ENGINE_DESCRIBE(OnEntitySystem, BaseSystem, "Ombrix.Core.OnEntitySystem") {
    type.Abstract();
}

bool OnEntitySystem::IsEntitySuited(const Entity& entity) const {
    const auto enabled = [&](const TypeInfo* type) { return entity.HasEnabled(*type); };
    return std::ranges::all_of(_requiredComponents, enabled) && std::ranges::none_of(_excludedComponents, enabled);
}

void OnEntitySystem::AddToEntityDisposable(Handle<Entity> entity, Disposable disposable) {
    if (CompositeDisposable* owner = _entitiesDisposables.Find(entity)) {
        owner->Add(std::move(disposable));
    } else {
        disposable.Dispose();
    }
}

void OnEntitySystem::CompleteInitialization(const CancellationToken& token) {
    TakePresentEntities(token);
    // Coming and going matter only to the systems that the entity suits: its enabled set changes only when it
    // republishes, and a system lets go of an entity that no longer suits it then.
    for (const auto* announcement : {&_entitiesContainer->EntityRegistered, &_entitiesContainer->EntityUnregistered}) {
        announcement
            ->Subscribe([this](Handle<Entity> entity) {
                if (!entity || IsEntitySuited(*entity)) {
                    Reconsider(entity);
                }
            })
            .AddTo(LifetimeDisposables);
    }
    _entitiesContainer->EntityRegistrationUpdated.Subscribe([this](Handle<Entity> entity) { Reconsider(entity); })
        .AddTo(LifetimeDisposables);
    // No announcement was heard of those that left while the others were being taken.
    for (const Handle<Entity> entity : _affectedEntities) {
        Reconsider(entity);
    }
}

void OnEntitySystem::WhenCreated() {
    BaseSystem::WhenCreated();
    _requiredComponents = CollectListed(Type(), &OnEntitiesWithComponents::RequiredComponents);
    std::ranges::copy(AdditionalRequiredComponents(), std::back_inserter(_requiredComponents));
    _excludedComponents = CollectListed(Type(), &OnEntitiesWithoutComponents::ExcludedComponents);
    std::ranges::copy(AdditionalExcludedComponents(), std::back_inserter(_excludedComponents));
    _entitiesContainer = EntitiesContainer::Instance();
}

void OnEntitySystem::WhenDisabled() {
    BaseSystem::WhenDisabled();
    _entitiesDisposables.Clear();
    _affectedEntities.Clear();
}

bool OnEntitySystem::Wants(Handle<Entity> entity) const {
    return entity && IsEntitySuited(*entity) && _entitiesContainer->RegisteredEntities().Contains(entity);
}

void OnEntitySystem::TakePresentEntities(const CancellationToken& token) {
    for (const Handle<Entity> entity : _entitiesContainer->RegisteredEntities()) {
        if (Wants(entity)) {
            _affectedEntities.Add(entity);
        }
    }
    for (const Handle<Entity> entity : _affectedEntities.ToVector()) {
        if (Wants(entity)) {
            _entitiesDisposables.Add(entity, {});
            AnnounceRegistered(entity);
            token.ThrowIfCancelled();
        } else {
            _affectedEntities.Remove(entity);
        }
    }
}

// Decides by the entity's state now, not by the announcement: an earlier listener may have changed it since.
void OnEntitySystem::Reconsider(Handle<Entity> entity) {
    if (!Wants(entity)) {
        UnregisterEntity(entity);
    } else if (_entitiesDisposables.Add(entity, {})) {
        RegisterEntity(entity);
    }
}

void OnEntitySystem::RegisterEntity(Handle<Entity> entity) {
    AnnounceRegistered(entity);
    if (_entitiesDisposables.Contains(entity)) {
        _affectedEntities.Add(entity);
        // It holds an entry already, so only a change during the callback can matter.
        if (!Wants(entity)) {
            UnregisterEntity(entity);
        }
    }
}

// An error in the callback is reported, and the entity is held all the same: in the snapshot of an initialisation
// as later, so that the initialisation completes either way.
void OnEntitySystem::AnnounceRegistered(Handle<Entity> entity) {
    Log::Guard([&] { OnEntityRegistered(entity); }, this);
}

void OnEntitySystem::UnregisterEntity(Handle<Entity> entity) {
    if (_affectedEntities.Remove(entity)) {
        _entitiesDisposables.Remove(entity);
        if (entity) {
            Log::Guard([&] { OnEntityUnregistered(entity); }, this);
        }
    }
}

Disposable SystemsEntityDisposableExtension::AddToEntityDisposable(Disposable disposable, Handle<OnEntitySystem> system,
                                                                   Handle<Entity> entity) {
    if (!disposable) {
        throw ArgumentNullError("disposable");
    }
    if (!system) {
        throw ArgumentNullError("system");
    }
    if (!entity) {
        throw ArgumentNullError("entity");
    }
    system->AddToEntityDisposable(entity, disposable);
    return disposable;
}

} // namespace Ombrix::Core
