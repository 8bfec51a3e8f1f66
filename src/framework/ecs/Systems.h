#pragma once

#include "engine/async/Task.h"
#include "engine/content/TypeInfo.h"
#include "framework/Namespaces.h"

/// How all code reaches the systems. Once their container has shut down, these do nothing.
namespace Ombrix::Core::Systems {

void DisableSystemsWithTag(const std::string& tag);
void EnableSystemsWithTag(const std::string& tag);
void DisableAllRegisteredSystems();
void EnableAllRegisteredSystems();

Task<> SystemInitialization(const TypeInfo* systemType);
Task<> SystemsWithTagInitialization(std::string tag);
Task<> AllSystemsInitialization();

template <class T>
Task<> SystemInitialization() {
    return SystemInitialization(&TypeOf<T>());
}

} // namespace Ombrix::Core::Systems
