/*
 * Turns each round result that `MGame` reports into counters in `MData`: the rounds played and the
 * streaks of wins and losses. It subscribes only after the configuration, the data and the game
 * are all there, so `AdjustDifficulty` uses them unchecked.
 */
#include "shell/managers/MDynamicDifficulty.h"

#include "engine/content/Describe.h"
#include "framework/managers/Managers.h"
#include "shell/configs/DynamicDifficultyConfig.h"
#include "shell/managers/MData.h"
#include "shell/managers/MGame.h"

#include <limits>

namespace Vantoru::Pellworth::AppManagers {

using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

/// Counters stop at the largest int.
void Increment(ReactiveProperty<int>& counter) {
    if (counter.Value() < std::numeric_limits<int>::max()) {
        counter.SetValue(counter.Value() + 1);
    }
}

} // namespace

ENGINE_DESCRIBE(MDynamicDifficulty, Manager<MDynamicDifficulty>, "Vantoru.Pellworth.AppManagers.MDynamicDifficulty") {
    type.Field("_difConfig", &MDynamicDifficulty::_difConfig);
}

Task<> MDynamicDifficulty::ManagerInitialization() {
    if (!_difConfig) {
        LogError("[DynamicDifficultyManager]: Difficulty config is not stated");
        AbortRegistration();
        co_return;
    }
    _data = co_await ResolveAsync<MData>();
    _game = co_await ResolveAsync<MGame>();
    if (!AbortUnlessResolved(
            "[DynamicDifficultyManager]: Couldn't initialize without the player's data and the round flow", _data,
            _game)) {
        co_return;
    }
    _game->OnRoundFinished.Subscribe([this](bool won) { AdjustDifficulty(won); }).AddTo(LifetimeDisposables);
}

void MDynamicDifficulty::AdjustDifficulty(bool roundWon) {
    Increment(_data->RoundsPlayed);
    // The round just finished is already counted here. With a value of 3, rounds 1 to 3 leave the
    // streaks alone and the fourth is the first to move one.
    if (_difConfig->MatchesCoundStartAfter() >= _data->RoundsPlayed.Value()) {
        return;
    }
    if (roundWon) {
        Increment(_data->WinsInARow);
        _data->LosesInARow.SetValue(0);
        // With a threshold of 3, the third win sets the streak to 3 and then straight back to 0,
        // so the next win counts as 1. A threshold of 1 or less resets it at every win.
        if (_data->WinsInARow.Value() >= _difConfig->WinsInARowToIncreaseDifficulty()) {
            _data->WinsInARow.SetValue(0);
            _data->LosesInARow.SetValue(0);
        }
    } else {
        _data->WinsInARow.SetValue(0);
        Increment(_data->LosesInARow);
        if (_data->LosesInARow.Value() >= _difConfig->LosesInARowToDecreaseDifficulty()) {
            _data->WinsInARow.SetValue(0);
            _data->LosesInARow.SetValue(0);
        }
    }
}

} // namespace Vantoru::Pellworth::AppManagers
