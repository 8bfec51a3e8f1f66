/*
 * Swaps the live level on request: the old one is marked for destruction, a template is picked
 * from the levels configuration by the player's level index, and a copy of it is placed and
 * published. `LoadLevel` leaves `_replacedLevel` and `_loadFrame` behind for `LevelSettled` to
 * poll, and it needs `_data` and `_levelsConfig`, which initialization fills.
 */
#include "shell/managers/MWorld.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "framework/managers/Managers.h"
#include "gameplay/components/LevelData.h"
#include "shell/configs/LevelsConfig.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MData.h"

#include <stdexcept>

namespace Vantoru::Pellworth::AppManagers {

using Configs::LevelsConfig;
using DataContainers::LevelData;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

/// The remainder that is never negative; by 0, the value itself.
int Wrap(int value, int count) {
    // A count of 0 would divide by zero, and an interval that runs backwards gives a count of 0 or
    // less.
    if (count <= 0) {
        return value;
    }
    const int remainder = value % count;
    // A C++ remainder takes the sign of the dividend: -1 by 5 gives -1, which becomes 4.
    return remainder < 0 ? remainder + count : remainder;
}

} // namespace

ENGINE_DESCRIBE(MWorld, Manager<MWorld>, "Vantoru.Pellworth.AppManagers.MWorld") {}

Task<> MWorld::ManagerInitialization() {
    LevelLoaded.SetValue(false);
    _data = co_await ResolveAsync<MData>();
    _config = co_await ResolveAsync<MConfig>();
    if (!AbortUnlessResolved("[MWorld] Couldn't initialize without the player's data and the configuration", _data,
                             _config)) {
        co_return;
    }
    _levelsConfig = _config->Levels();
}

// `CurrentLevel` is set before `LevelLoaded` turns true, so whoever reacts to the flag finds the
// new level in place. If `GetLevel` throws, the flag stays false.
Task<> MWorld::LoadLevel() {
    co_await ClearLevel();
    LevelReloading.Execute();
    const Handle<LevelData> levelTemplate = GetLevel(_data->Level.Value());
    _currentLevelObject = Instantiate(levelTemplate, _levelsConfig->LevelSpawnPosition());
    _loadFrame = Time::FrameCount();
    CurrentLevel.SetValue(_currentLevelObject);
    co_await FillLevel();
    LevelLoaded.SetValue(true);
}

Task<> MWorld::LevelSettled() {
    // The handle turns false once the old object is really gone; the frame check covers a load
    // that had nothing to replace.
    while (_replacedLevel || Time::FrameCount() <= _loadFrame) {
        co_await Wait::NextFrame();
    }
}

Task<> MWorld::ClearLevel() {
    LevelLoaded.SetValue(false);
    if (_currentLevelObject) {
        _replacedLevel = _currentLevelObject->Owner();
        Destroy(_replacedLevel);
    }
    // Without an await in the body, this is what makes the function a coroutine.
    co_return;
}

Handle<LevelData> MWorld::GetLevel(int levelIndex) const {
    if (levelIndex < 0) {
        LogError("[MWorld] Level index is less than 0!");
        throw std::out_of_range(fmt::format("Level index {} is less than 0", levelIndex));
    }
    const std::vector<Handle<LevelData>>& levels = _levelsConfig->Levels();
    const int count = static_cast<int>(levels.size());
    if (count == 0) {
        throw std::out_of_range("There are no levels");
    }
    if (levelIndex < count) {
        return levels[static_cast<std::size_t>(levelIndex)];
    }

    const Tarnwick::Common::Int2 interval = _levelsConfig->Interval();
    int index = 0;
    switch (_levelsConfig->WhenAllLevelsCompletedChoose()) {
    case LevelsConfig::OnAllCompletedChoose::RandomFromAll: index = Random::Range(0, count); break;
    case LevelsConfig::OnAllCompletedChoose::LoopAll: index = levelIndex % count; break;
    case LevelsConfig::OnAllCompletedChoose::RandomFromInterval:
        index = Random::Range(interval.x, interval.y + 1);
        break;
    case LevelsConfig::OnAllCompletedChoose::LoopInterval:
        // With 10 levels and the interval 3 to 7, index 12 gives 3 + Wrap(2, 5) = 5, and index 15
        // starts over at 3.
        index = interval.x + Wrap(levelIndex - count, interval.y - interval.x + 1);
        break;
    default: throw std::out_of_range("Unknown rule for the levels past the last");
    }
    // `at` throws `std::out_of_range` when the configured interval reaches outside the list; a
    // negative index converts to a huge one and throws as well.
    return levels.at(static_cast<std::size_t>(index));
}

} // namespace Vantoru::Pellworth::AppManagers
