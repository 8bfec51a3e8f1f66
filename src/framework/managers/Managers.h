#pragma once

#include "framework/managers/Manager.h"

#include <source_location>

/// How all code reaches a manager.
namespace Tarnwick::Common::ManagersCore::Managers {

Handle<Manager<>> Resolve(const TypeInfo& type);
Task<Handle<Manager<>>> ResolveAsync(const TypeInfo* type, std::source_location caller);

/// The registered T, or an empty handle.
template <class T>
Handle<T> Resolve() {
    return Resolve(TypeOf<T>()).template As<T>();
}

/// Waits up to 30 s for T to register; yields an empty handle after a time-out.
template <class T>
Task<Handle<T>> ResolveAsync(std::source_location caller = std::source_location::current()) {
    const Handle<Manager<>> manager = co_await ResolveAsync(&TypeOf<T>(), caller);
    co_return manager.As<T>();
}

/// Completes when every catalogued manager has registered or timed out.
Task<> AllManagersRegistration(std::source_location caller = std::source_location::current());

} // namespace Tarnwick::Common::ManagersCore::Managers
