/*
 * Loads the ordered level templates and the rule for what follows the last one. Validate fits the
 * interval to the list before it checks its order, and refuses any empty template, so that readers
 * can use the entries directly.
 */
#include "shell/configs/LevelsConfig.h"

#include "engine/content/Describe.h"
#include "gameplay/components/LevelData.h"

#include <algorithm>

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(LevelsConfig, Asset, "Vantoru.Pellworth.Configs.LevelsConfig") {
    type.Field("whenAllLevelsCompletedChoose", &LevelsConfig::_whenAllLevelsCompletedChoose);
    type.Field("interval", &LevelsConfig::_interval);
    type.Field("levelSpawnPosition", &LevelsConfig::_levelSpawnPosition);
    type.Field("levels", &LevelsConfig::_levels);
}

bool LevelsConfig::ShowInterval() const {
    return _whenAllLevelsCompletedChoose == OnAllCompletedChoose::RandomFromInterval ||
           _whenAllLevelsCompletedChoose == OnAllCompletedChoose::LoopInterval;
}

// The interval is held to the list; one that still ends before it starts would pick outside it.
void LevelsConfig::Validate() {
    // The max keeps the clamp's bounds in order for an empty list, where both ends become 0.
    const int last = std::max(static_cast<int>(_levels.size()) - 1, 0);
    _interval.x = std::clamp(_interval.x, 0, last);
    _interval.y = std::clamp(_interval.y, 0, last);
    // With five levels, 3 to 9 becomes 3 to 4 and passes, while 4 to 2 throws. Under the two rules
    // that ignore the interval, a reversed one is let through.
    if (ShowInterval() && _interval.y < _interval.x) {
        throw ContentError(fmt::format("interval: ends at {} before it starts at {}", _interval.y, _interval.x));
    }
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (!_levels[i]) {
            throw ContentError(fmt::format("levels[{}]: a level needs a template", i));
        }
    }
}

} // namespace Vantoru::Pellworth::Configs
