#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/managers/Manager.h"

namespace Vantoru::Pellworth::Configs {
class LevelsConfig;
}

namespace Vantoru::Pellworth::DataContainers {
class LevelData;
}

namespace Vantoru::Pellworth::AppManagers {

class MConfig;
class MData;

/// Places the level of the saved level index and replaces it on request.
class MWorld : public Tarnwick::Common::ManagersCore::Manager<MWorld> {
    ENGINE_TYPE(MWorld);

public:
    /// The live level; none until the first load.
    ReactiveProperty<Handle<DataContainers::LevelData>> CurrentLevel;
    /// False while a level is being replaced; the round flow sets it false again when a round starts.
    ReactiveProperty<bool> LevelLoaded;
    /// Raised on every load, once the old level is on its way out and before the new one is placed.
    ReactiveCommand<> LevelReloading;

    /// Replaces the live level by the one for `MData::Level`, within the frame. The old level is destroyed at the
    /// end of the frame, and the new one's entities register at the end of it too.
    Task<> LoadLevel();
    /// Completes once the level that the last load replaced is gone and the new level's entities have registered:
    /// in the frame after the load, or at once when that has passed.
    Task<> LevelSettled();

    /// The template for a level index, by the rule for indices past the list. Throws `std::out_of_range` for a
    /// negative index or an empty list.
    Handle<DataContainers::LevelData> GetLevel(int levelIndex) const;

    Task<> ClearLevel();
    /// A step for levels that need more than their template; none do.
    Task<> FillLevel() { co_return; }

private:
    Task<> ManagerInitialization() override;

    Handle<MData> _data;
    Handle<MConfig> _config;
    Handle<Configs::LevelsConfig> _levelsConfig;
    Handle<DataContainers::LevelData> _currentLevelObject;
    /// The object that the last load destroyed; dead once it is gone.
    Handle<SceneObject> _replacedLevel;
    std::int64_t _loadFrame = 0;
};

} // namespace Vantoru::Pellworth::AppManagers
