/*
 * Keeps a catalogue of manager types and a map of the managers that are ready, and lets coroutines
 * wait for a manager to arrive. A registration enters the map and is then announced through a
 * reactive property, which each waiting coroutine filters for its type. The wait for all managers
 * runs the single wait for one catalogued type after another.
 */
#include "framework/managers/ManagersContainer.h"

#include "engine/async/Cancellation.h"
#include "engine/content/Describe.h"

#include <algorithm>

namespace Tarnwick::Common::ManagersCore {

ENGINE_DESCRIBE(ManagersContainer, Behaviour, "Tarnwick.Common.ManagersCore.ManagersContainer") {}

void ManagersContainer::AddManagerToCatalog(const TypeInfo& managerType) {
    if (!_catalogedManagersTypes.Add(&managerType)) {
        Log::Error("[ManagersContainer]: Couldn't add {} manager to catalog "
                   "Another instance of this manager is already added.",
                   managerType.FullName());
    }
}

void ManagersContainer::RemoveManagerFromCatalog(const TypeInfo& managerType) {
    _catalogedManagersTypes.Remove(&managerType);
}

void ManagersContainer::RegisterManager(Handle<Manager<>> manager) {
    if (!manager) {
        throw ArgumentNullError("manager");
    }
    // The first instance keeps its place; a second one of the same type is logged and not
    // announced.
    if (!_registeredManagers.Add(&manager->RegisteredType(), manager)) {
        Log::Error("[ManagersContainer]: Couldn't register manager {} -> {}! "
                   "Another instance of this manager is already registered.",
                   manager->RegisteredType().FullName(), manager->Owner().Name());
        return;
    }
    // Follows the map entry, so a coroutine that resumes here can already resolve the manager.
    _newRegisteredManager.SetValue(manager);
}

void ManagersContainer::UnregisterManager(Handle<Manager<>> manager) {
    if (!manager) {
        throw ArgumentNullError("manager");
    }
    _registeredManagers.Remove(&manager->RegisteredType());
}

Handle<Manager<>> ManagersContainer::Resolve(const TypeInfo& managerType) const {
    const Handle<Manager<>>* manager = _registeredManagers.Find(&managerType);
    return manager ? *manager : nullptr;
}

Task<Handle<Manager<>>> ManagersContainer::ResolveAsync(const TypeInfo* managerType, float timeOut,
                                                        std::source_location caller) {
    if (const Handle<Manager<>> manager = Resolve(*managerType)) {
        co_return manager;
    }

    CancellationSource timer;
    // Counts real time, so the wait also ends while game time stands still.
    timer.CancelAfter(timeOut, TimeMode::Real);
    const auto arrivals = _newRegisteredManager.Where(
        [managerType](Handle<Manager<>> manager) { return manager && &manager->Type() == managerType; });
    try {
        co_return co_await NextValue(arrivals, timer.Token());
    } catch (const OperationCancelled&) {
        Log::Error("[ManagersContainer]: Awaiting for {} Manager timed out!", managerType->FullName());
        Log::Error("StackTrace: {}:{} in {}", caller.file_name(), caller.line(), caller.function_name());
    }
    co_return nullptr;
}

Task<> ManagersContainer::AllManagersRegistrationAwaiter(std::source_location caller) {
    OrderedSet<const TypeInfo*> awaited;
    const auto nextType = [&]() -> const TypeInfo* {
        // Searches from the start each time, because the catalogue may change during a wait and an
        // iterator kept across it could become invalid.
        const auto found = std::ranges::find_if(_catalogedManagersTypes,
                                                [&](const TypeInfo* type) { return !awaited.Contains(type); });
        return found == _catalogedManagersTypes.end() ? nullptr : *found;
    };
    while (const TypeInfo* type = nextType()) {
        // Marked before the wait, so a type that times out is not awaited again. Waits add up: two
        // managers that never register take 2 × 30 = 60 s.
        awaited.Add(type);
        co_await ResolveAsync(type, DEFAULT_TIMEOUT, caller);
    }
}

} // namespace Tarnwick::Common::ManagersCore
