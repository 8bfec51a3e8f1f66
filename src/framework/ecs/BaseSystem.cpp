/*
 * Carries a system from creation to destruction. Creation gathers its tags and enters it in the
 * systems container's catalogue under its exact type. Enabling starts the `Initialization`
 * coroutine, and `_initialized` turns true at its end; the three per-frame callbacks test that
 * flag before they call a hook. Disabling cancels a run still in progress, and destruction takes
 * the type out of the catalogue.
 */
#include "framework/ecs/BaseSystem.h"

#include "engine/content/Describe.h"
#include "engine/content/TypeRegistry.h"
#include "framework/ecs/SystemsContainer.h"
#include "framework/utils/ProhibitedCallbacks.h"

namespace Ombrix::Core {

namespace ProhibitedCallbacks = Tarnwick::Common::ProhibitedCallbacks;

ENGINE_DESCRIBE(BaseSystem, MBWithLog, "Ombrix.Core.BaseSystem") {
    type.Abstract();
}

void BaseSystem::RegisterAutomatically() {
    for (const TypeInfo* type : TypeRegistry::Current().Types()) {
        if (type->IsAbstract() || !type->IsA(StaticType()) || !type->HasAttribute<Core::RegisterAutomatically>()) {
            continue;
        }
        // Without a container there is no object to hold the systems, so the whole pass ends here.
        const Handle<SystemsContainer> container = SystemsContainer::Existing();
        if (!container) {
            return;
        }
        if (container->CheckIfSystemCataloged(*type)) {
            Log::Info("System {} is already registered.", type->FullName());
        } else {
            container->Owner().AddComponent(*type);
        }
    }
}

void BaseSystem::WhenConstructed() {
    for (const auto method : ProhibitedCallbacks::DeclaredBy(Type(), ProhibitedCallbacks::All)) {
        LogError(fmt::format("Prohibited method declared! System = {}; methodName = {}", Type().FullName(), method));
    }
}

void BaseSystem::Reset() {
    // The count includes this system, so the object is named after its first system and keeps that
    // name when a second is added.
    if (Owner().GetComponents<BaseSystem>().size() == 1) {
        Owner().SetName(std::string(Type().Name()));
    }
}

void BaseSystem::WhenCreated() {
    _initialized.SetValue(false);
    _tags = CollectListed(Type(), &SystemTags::Tags);
    if (const Handle<SystemsContainer> container = SystemsContainer::Existing()) {
        container->AddSystemToCatalog(this, Type());
    }
}

void BaseSystem::WhenEnabled() {
    // A fresh source per enable: the token cancelled by an earlier disable cannot stop the new
    // run.
    Initialization(_initializationCT.emplace().Token());
}

void BaseSystem::FirstFrame() {
    CheckForDependentSystems();
}

void BaseSystem::EachFrame() {
    if (_initialized.Value()) {
        OnSystemUpdate();
    }
}

void BaseSystem::PhysicsStep() {
    if (_initialized.Value()) {
        OnSystemFixedUpdate();
    }
}

void BaseSystem::AfterFrame() {
    if (_initialized.Value()) {
        OnSystemLateUpdate();
    }
}

void BaseSystem::WhenDisabled() {
    if (_initializationCT) {
        _initializationCT->Cancel();
        _initializationCT.reset();
    }
    // Subscriptions end before the hook runs, so `OnSystemDisable` cannot rely on them.
    LifetimeDisposables.Clear();
    OnSystemDisable();
}

void BaseSystem::WhenDestroyed() {
    if (const Handle<SystemsContainer> container = SystemsContainer::Existing()) {
        container->RemoveSystemFromCatalog(Type());
    }
}

Task<> BaseSystem::Initialization(CancellationToken token) {
    // The flag survives a disable, so it has to be lowered here or the hooks would run during a
    // second initialisation.
    _initialized.SetValue(false);
    co_await OnSystemEnable();
    // The system may have been disabled while `OnSystemEnable` was suspended. Throwing here leaves
    // the flag false and skips the steps below.
    token.ThrowIfCancelled();
    CompleteInitialization(token);
    _initialized.SetValue(true);
    CheckForDependentSystems();
}

void BaseSystem::CheckForDependentSystems() const {
    for (const TypeInfo* required : CollectListed(Type(), &RequireAnotherSystems::RequiredSystems)) {
        const Handle<SystemsContainer> container = SystemsContainer::Existing();
        // False for a system that is absent from the catalogue as well as for one that is
        // disabled. The result is a log entry; this system keeps running.
        if (container && !container->CheckIfSystemEnabled(*required)) {
            LogError(fmt::format("Missing required system! EntitySystem = {}; requiredSystem = {}", Type().FullName(),
                                 required->FullName()));
        }
    }
}

} // namespace Ombrix::Core
