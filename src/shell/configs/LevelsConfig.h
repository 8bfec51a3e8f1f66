#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "framework/utils/Int2.h"

#include <vector>

namespace Vantoru::Pellworth::DataContainers {
class LevelData;
}

namespace Vantoru::Pellworth::Configs {

/// The level templates in order, and which of them follow once the player is past the last.
class LevelsConfig : public Asset {
    ENGINE_TYPE(LevelsConfig);

public:
    enum class OnAllCompletedChoose { RandomFromAll, LoopAll, RandomFromInterval, LoopInterval };

    OnAllCompletedChoose WhenAllLevelsCompletedChoose() const { return _whenAllLevelsCompletedChoose; }
    /// Indices into `Levels`, both included, for the two interval rules.
    Tarnwick::Common::Int2 Interval() const { return _interval; }
    /// Where a level's root is placed.
    Vec3 LevelSpawnPosition() const { return _levelSpawnPosition; }
    /// By level index; none is empty.
    const std::vector<Handle<DataContainers::LevelData>>& Levels() const { return _levels; }
    bool ShowInterval() const;

private:
    void Validate() override;

    OnAllCompletedChoose _whenAllLevelsCompletedChoose = OnAllCompletedChoose::RandomFromAll;
    Tarnwick::Common::Int2 _interval;
    Vec3 _levelSpawnPosition{0};
    std::vector<Handle<DataContainers::LevelData>> _levels;
};

ENGINE_ENUM(LevelsConfig::OnAllCompletedChoose, RandomFromAll, LoopAll, RandomFromInterval, LoopInterval)

} // namespace Vantoru::Pellworth::Configs
