#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/managers/Manager.h"
#include "framework/utils/Singleton.h"

#include <source_location>

namespace Tarnwick::Common::ManagersCore {

/// The catalogue of the managers that exist and the registry of those that are ready. Use it through `Managers`.
class ManagersContainer : public Ombrix::Utilities::Singleton<ManagersContainer> {
    ENGINE_TYPE(ManagersContainer);

public:
    /// Seconds of real time that a wait for a manager lasts.
    static constexpr float DEFAULT_TIMEOUT = 30;

    void AddManagerToCatalog(const TypeInfo& managerType);
    void RemoveManagerFromCatalog(const TypeInfo& managerType);

    /// Those who wait for the manager resume before it returns.
    void RegisterManager(Handle<Manager<>> manager);
    /// Removes the entry under the manager's type, whichever instance that holds.
    void UnregisterManager(Handle<Manager<>> manager);

    Handle<Manager<>> Resolve(const TypeInfo& managerType) const;
    /// Yields an empty handle after a time-out, which it logs with the place of `caller`.
    Task<Handle<Manager<>>> ResolveAsync(const TypeInfo* managerType, float timeOut, std::source_location caller);

    /// The registered T, or an empty handle.
    template <class T>
    Handle<T> Resolve() const {
        return Resolve(TypeOf<T>()).template As<T>();
    }

    /// Waits up to `timeOut` seconds of real time for T to register.
    template <class T>
    Task<Handle<T>> ResolveAsync(float timeOut, std::source_location caller = std::source_location::current()) {
        const Handle<Manager<>> manager = co_await ResolveAsync(&TypeOf<T>(), timeOut, caller);
        co_return manager.template As<T>();
    }

    /// Waits for each catalogued manager in turn, also for those that are catalogued meanwhile.
    Task<> AllManagersRegistrationAwaiter(std::source_location caller);

private:
    OrderedMap<const TypeInfo*, Handle<Manager<>>> _registeredManagers;
    ReactiveProperty<Handle<Manager<>>> _newRegisteredManager;
    OrderedSet<const TypeInfo*> _catalogedManagersTypes;
};

} // namespace Tarnwick::Common::ManagersCore
