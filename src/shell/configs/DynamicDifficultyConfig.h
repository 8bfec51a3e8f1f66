#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth::Configs {

/// When win and loss streaks count, and how long they run before they start again.
class DynamicDifficultyConfig : public Asset {
    ENGINE_TYPE(DynamicDifficultyConfig);

public:
    /// Whole numbers; nothing reads them yet.
    Vec2 MinMaxDifficulties() const { return _minMaxDifficulties; }
    /// Streaks count only once more rounds than this have been played; at least 0.
    int MatchesCoundStartAfter() const { return _matchesCoundStartAfter; }
    /// At least 1.
    int WinsInARowToIncreaseDifficulty() const { return _winsInARowToIncreaseDifficulty; }
    /// At least 1.
    int LosesInARowToDecreaseDifficulty() const { return _losesInARowToDecreaseDifficulty; }

private:
    void Validate() override;

    Vec2 _minMaxDifficulties{0, 0};
    int _matchesCoundStartAfter = 0;
    int _winsInARowToIncreaseDifficulty = 1;
    int _losesInARowToDecreaseDifficulty = 1;
};

} // namespace Vantoru::Pellworth::Configs
