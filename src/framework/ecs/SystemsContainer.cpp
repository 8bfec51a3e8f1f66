/*
 * Catalogues systems by exact type and builds bulk switching and waiting for initialisation on
 * that. Both work on the copied handles from `SystemsWith`, so the catalogue may change while they
 * run.
 */
#include "framework/ecs/SystemsContainer.h"

#include "engine/content/Describe.h"
#include "framework/extensions/TimeSpanExtension.h"

namespace Ombrix::Core {

namespace TimeSpanExtension = Extensions::TimeSpanExtension;

namespace {

Observable<bool> Initialization(const BaseSystem& system) {
    // Passes over false values and ends at the first true.
    return system.Initialized().First(std::identity());
}

} // namespace

ENGINE_DESCRIBE(SystemsContainer, Behaviour, "Ombrix.Core.SystemsContainer") {}

void SystemsContainer::AddSystemToCatalog(Handle<BaseSystem> system, const TypeInfo& systemType) {
    if (!system) {
        throw ArgumentNullError("system");
    }
    // The first instance keeps the entry. A second is logged but not removed from its object.
    if (!_systemsCatalog.Add(&systemType, system)) {
        Log::Error("[SystemsContainer]: Couldn't add system to catalog {} -> {}! "
                   "Another instance of this system is already added.",
                   systemType.FullName(), system->Owner().Name());
    }
}

bool SystemsContainer::CheckIfSystemEnabled(const TypeInfo& systemType) const {
    const Handle<BaseSystem>* system = _systemsCatalog.Find(&systemType);
    return system && (*system)->Enabled();
}

Task<> SystemsContainer::SystemInitializationAwaiter(const TypeInfo* systemType) {
    if (!CheckIfSystemCataloged(*systemType)) {
        co_await TimeSpanExtension::GetAwaiter(TimeSpanExtension::Ticks(1));
    }
    // Checked again because the system may have been catalogued during the tick. If not, the wait
    // ends with a log entry, not an exception.
    if (!CheckIfSystemCataloged(*systemType)) {
        Log::Error("System {} is not cataloged.", systemType->FullName());
        co_return;
    }
    co_await Initialization(*_systemsCatalog.At(systemType));
}

std::vector<Handle<BaseSystem>> SystemsContainer::SystemsWith(const std::optional<std::string>& tag) const {
    std::vector<Handle<BaseSystem>> systems;
    for (const auto& [type, system] : _systemsCatalog) {
        // No tag selects all catalogued systems.
        if (!tag || std::ranges::find(system->Tags(), *tag) != system->Tags().end()) {
            systems.push_back(system);
        }
    }
    return systems;
}

void SystemsContainer::SetSystemsEnabled(const std::optional<std::string>& tag, bool enabled) const {
    for (const Handle<BaseSystem> system : SystemsWith(tag)) {
        // Switching an earlier system runs its callbacks, which may have destroyed this one.
        if (system) {
            system->SetEnabled(enabled);
        }
    }
}

Task<> SystemsContainer::AwaitSystems(std::optional<std::string> tag) {
    // The tick is granted when nothing matches. If one of three expected systems is already
    // present, there is no delay, and the two that arrive later are not awaited.
    if (SystemsWith(tag).empty()) {
        co_await TimeSpanExtension::GetAwaiter(TimeSpanExtension::Ticks(1));
    }
    const std::vector<Handle<BaseSystem>> systems = SystemsWith(tag);
    for (const Handle<BaseSystem> system : systems) {
        if (system) {
            // Waits for one after another, so a system that has never been initialised and stays
            // disabled holds up the whole task.
            co_await Initialization(*system);
        }
    }
}

} // namespace Ombrix::Core
