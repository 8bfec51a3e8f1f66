#pragma once

#include "framework/managers/Manager.h"

namespace Vantoru::Pellworth::Configs {
class DynamicDifficultyConfig;
}

namespace Vantoru::Pellworth::AppManagers {

class MData;
class MGame;

/// Counts the finished rounds and the current win and loss streaks in the player's data.
class MDynamicDifficulty : public Tarnwick::Common::ManagersCore::Manager<MDynamicDifficulty> {
    ENGINE_TYPE(MDynamicDifficulty);

public:
    /// After every round; a streak that reaches its threshold starts again from 0.
    void AdjustDifficulty(bool roundWon);

    /// Hooks for a difficulty that follows the streaks; the game has none.
    void IncreaseDifficulty() {}
    void DecreaseDifficulty() {}
    void ApplyDifficulty() {}

private:
    Task<> ManagerInitialization() override;

    Handle<Configs::DynamicDifficultyConfig> _difConfig;
    Handle<MData> _data;
    Handle<MGame> _game;
};

} // namespace Vantoru::Pellworth::AppManagers
