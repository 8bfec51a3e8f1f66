/*
 * Drives a manager from creation to destruction and keeps the ManagersContainer informed. Creation
 * enters its type in the catalogue, enabling starts the initialisation, and its completion
 * registers the manager. Disabling takes the registration back, and destruction removes the type
 * from the catalogue. Each of these steps is skipped when there is no container.
 */
#include "framework/managers/Manager.h"

#include "engine/content/Describe.h"
#include "framework/managers/ManagersContainer.h"
#include "framework/utils/ProhibitedCallbacks.h"

namespace Tarnwick::Common::ManagersCore {

ENGINE_DESCRIBE(Manager<>, MBWithLog, "Tarnwick.Common.ManagersCore.Manager") {}

void Manager<>::AbortRegistration() {
    _skipRegistrationOnEnable = true;
    LifetimeDisposables.Clear();
    Unregister();
}

void Manager<>::ForceRegistration() {
    // Keeps the end of the initialisation from registering a second time, which the container
    // would log as an error.
    _skipRegistrationOnEnable = true;
    const Handle<ManagersContainer> container = ManagersContainer::Existing();
    if (container && container->Resolve(RegisteredType())) {
        Log::Info("[Manager]: Manager {} is already registered.", RegisteredType().FullName());
    } else {
        Register();
    }
}

void Manager<>::WhenConstructed() {
    for (const auto method : ProhibitedCallbacks::DeclaredBy(RegisteredType(), ProhibitedCallbacks::Lifecycle)) {
        Log::Error("[Manager]: Prohibited method declared! Manager = {}; methodName = {}", RegisteredType().FullName(),
                   method);
    }
}

void Manager<>::Reset() {
    Owner().SetName(std::string(RegisteredType().Name()));
}

void Manager<>::WhenCreated() {
    if (const Handle<ManagersContainer> container = ManagersContainer::Existing()) {
        container->AddManagerToCatalog(Type());
    }
}

void Manager<>::WhenEnabled() {
    // Must precede the initialisation, which may itself abort or force the registration before its
    // first wait.
    _skipRegistrationOnEnable = false;
    ManagerInitialization()
        .Then([this] {
            // Asked again here because the manager may have been disabled or have registered by
            // force while the initialisation ran.
            if (!_skipRegistrationOnEnable && IsActiveAndEnabled()) {
                Register();
            }
        })
        .AddTo(LifetimeDisposables);
}

void Manager<>::WhenDisabled() {
    // Comes before the hook, so OnManagerDisable runs when the manager can no longer be resolved.
    Unregister();
    LifetimeDisposables.Clear();
    OnManagerDisable();
}

void Manager<>::WhenDestroyed() {
    if (const Handle<ManagersContainer> container = ManagersContainer::Existing()) {
        container->RemoveManagerFromCatalog(Type());
    }
}

void Manager<>::Register() {
    if (const Handle<ManagersContainer> container = ManagersContainer::Existing()) {
        container->RegisterManager(this);
    }
}

void Manager<>::Unregister() {
    if (const Handle<ManagersContainer> container = ManagersContainer::Existing()) {
        container->UnregisterManager(this);
    }
}

} // namespace Tarnwick::Common::ManagersCore
