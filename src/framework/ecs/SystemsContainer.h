#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/ecs/BaseSystem.h"
#include "framework/utils/Singleton.h"

namespace Ombrix::Core {

/// The catalogue of the live systems, by type and in the order of their creation. Use it through `Systems`.
class SystemsContainer : public Utilities::Singleton<SystemsContainer> {
    ENGINE_TYPE(SystemsContainer);

public:
    void AddSystemToCatalog(Handle<BaseSystem> system, const TypeInfo& systemType);
    void RemoveSystemFromCatalog(const TypeInfo& systemType) { _systemsCatalog.Remove(&systemType); }
    bool CheckIfSystemCataloged(const TypeInfo& systemType) const { return _systemsCatalog.Contains(&systemType); }
    bool CheckIfSystemEnabled(const TypeInfo& systemType) const;

    void DisableSystemsWithTag(const std::string& tag) const { SetSystemsEnabled(tag, false); }
    void EnableSystemsWithTag(const std::string& tag) const { SetSystemsEnabled(tag, true); }
    void DisableAllRegisteredSystems() const { SetSystemsEnabled(std::nullopt, false); }
    void EnableAllRegisteredSystems() const { SetSystemsEnabled(std::nullopt, true); }

    // These wait without a time limit, for the systems that are catalogued now or, if none is, a frame from now.

    Task<> SystemInitializationAwaiter(const TypeInfo* systemType);
    template <class T>
    Task<> SystemInitializationAwaiter() {
        return SystemInitializationAwaiter(&TypeOf<T>());
    }
    Task<> SystemsWithTagInitializationAwaiter(std::string tag) { return AwaitSystems(std::move(tag)); }
    Task<> AllSystemsInitializationAwaiter() { return AwaitSystems(std::nullopt); }

private:
    /// Without a tag, all of them.
    std::vector<Handle<BaseSystem>> SystemsWith(const std::optional<std::string>& tag) const;
    void SetSystemsEnabled(const std::optional<std::string>& tag, bool enabled) const;
    Task<> AwaitSystems(std::optional<std::string> tag);

    OrderedMap<const TypeInfo*, Handle<BaseSystem>> _systemsCatalog;
};

} // namespace Ombrix::Core
