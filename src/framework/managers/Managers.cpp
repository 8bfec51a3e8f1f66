/*
 * Forwards each request to the ManagersContainer and treats a missing container as one without
 * managers, so a lookup yields an empty handle and the wait for all ends at once.
 */
#include "framework/managers/Managers.h"

#include "framework/managers/ManagersContainer.h"

namespace Tarnwick::Common::ManagersCore::Managers {

Handle<Manager<>> Resolve(const TypeInfo& type) {
    const Handle<ManagersContainer> container = ManagersContainer::Instance();
    return container ? container->Resolve(type) : nullptr;
}

Task<Handle<Manager<>>> ResolveAsync(const TypeInfo* type, std::source_location caller) {
    if (const Handle<ManagersContainer> container = ManagersContainer::Instance()) {
        co_return co_await container->ResolveAsync(type, ManagersContainer::DEFAULT_TIMEOUT, caller);
    }
    // Comes back immediately, without the time-out and its log lines.
    co_return nullptr;
}

Task<> AllManagersRegistration(std::source_location caller) {
    if (const Handle<ManagersContainer> container = ManagersContainer::Instance()) {
        co_await container->AllManagersRegistrationAwaiter(caller);
    }
}

} // namespace Tarnwick::Common::ManagersCore::Managers
