/*
 * Forwards calls to the systems container, which is looked up anew each time. When there is none,
 * the switches change nothing and the awaitable functions finish without waiting.
 */
#include "framework/ecs/Systems.h"

#include "framework/ecs/SystemsContainer.h"

namespace Ombrix::Core::Systems {

void DisableSystemsWithTag(const std::string& tag) {
    if (const auto container = SystemsContainer::Instance()) {
        container->DisableSystemsWithTag(tag);
    }
}

void EnableSystemsWithTag(const std::string& tag) {
    if (const auto container = SystemsContainer::Instance()) {
        container->EnableSystemsWithTag(tag);
    }
}

void DisableAllRegisteredSystems() {
    if (const auto container = SystemsContainer::Instance()) {
        container->DisableAllRegisteredSystems();
    }
}

void EnableAllRegisteredSystems() {
    if (const auto container = SystemsContainer::Instance()) {
        container->EnableAllRegisteredSystems();
    }
}

// The pointer must not be null, since the container dereferences it at once.
Task<> SystemInitialization(const TypeInfo* systemType) {
    if (const auto container = SystemsContainer::Instance()) {
        co_await container->SystemInitializationAwaiter(systemType);
    }
}

// Taken by value so that the coroutine owns the text while suspended; a reference could outlive
// the caller's string.
Task<> SystemsWithTagInitialization(std::string tag) {
    if (const auto container = SystemsContainer::Instance()) {
        co_await container->SystemsWithTagInitializationAwaiter(tag);
    }
}

Task<> AllSystemsInitialization() {
    if (const auto container = SystemsContainer::Instance()) {
        co_await container->AllSystemsInitializationAwaiter();
    }
}

} // namespace Ombrix::Core::Systems
