#pragma once

#include "framework/managers/Manager.h"

#include <optional>
#include <vector>

namespace Vantoru::Pellworth::Configs {
class CollectionConfig;
class CoreConfig;
class DevConfig;
class LevelsConfig;
class UpgradesConfig;
} // namespace Vantoru::Pellworth::Configs

namespace Vantoru::Pellworth::AppManagers {

/// Holds the authored configuration. It does not register while any of it is missing.
class MConfig : public Tarnwick::Common::ManagersCore::Manager<MConfig> {
    ENGINE_TYPE(MConfig);

public:
    Handle<Configs::DevConfig> Dev() const { return _devConfig; }
    Handle<Configs::CoreConfig> Core() const { return _coreConfig; }
    Handle<Configs::LevelsConfig> Levels() const { return _levelsConfig; }
    Handle<Configs::UpgradesConfig> Upgrades() const { return _upgradesConfig; }
    /// The pages of the skins collection in order; empty when none are authored.
    const std::vector<Handle<Configs::CollectionConfig>>& CollectionPages() const;

private:
    Task<> ManagerInitialization() override;

    Handle<Configs::DevConfig> _devConfig;
    Handle<Configs::CoreConfig> _coreConfig;
    Handle<Configs::LevelsConfig> _levelsConfig;
    Handle<Configs::UpgradesConfig> _upgradesConfig;
    /// An empty list is a collection without pages; no list at all is a mistake.
    std::optional<std::vector<Handle<Configs::CollectionConfig>>> _collectionPages;
};

} // namespace Vantoru::Pellworth::AppManagers
