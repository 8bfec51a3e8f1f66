#pragma once

#include "engine/reactive/Subject.h"
#include "framework/managers/Manager.h"

#include <memory>

namespace Vantoru::Gui {
struct CGUI;
}

namespace Vantoru::Pellworth::AppManagers {

class MConfig;
class MData;
class MRateUs;
class MWorld;

/// Runs a round from the lobby's play button to the result screen and back. Only the first win or lose signal of a
/// round counts; outside a round both reach no binding of its own.
class MGame : public Tarnwick::Common::ManagersCore::Manager<MGame> {
    ENGINE_TYPE(MGame);

public:
    /// Once the game screen is shown and win and lose are bound.
    ReactiveCommand<> OnRoundStarted;
    /// With true after a win, when the player leaves the result screen.
    ReactiveCommand<bool> OnRoundFinished;
    /// Raised by the gameplay.
    ReactiveCommand<> WinConditionReached;
    ReactiveCommand<> LoseConditionReached;

    /// Shows the game screen, placing the level first unless it already stands behind the lobby.
    Task<> LaunchRound();
    /// Leaves the result screen: the level moves on after a win, with its reward, and the lobby comes back.
    Task<> OpenLobby(bool victory);

    /// Seconds from the signal to the result screen.
    static constexpr double WinScreenDelay = 3;
    static constexpr double FailScreenDelay = 1.5;
    /// Seconds of each whole-screen fade between lobby and round.
    static constexpr float FadeSeconds = 1;

private:
    Task<> ManagerInitialization() override;

    void EndRound(bool victory);
    void ShowResult(bool victory);
    void BindWin();
    void BindLose();
    Task<> StartGameplay() { co_return; }
    Task<> FinishGameplay(bool victory);

    /// The current round's win and lose bindings.
    CompositeDisposable _roundDisposables;
    Handle<MWorld> _mWorld;
    Handle<MData> _data;
    Handle<MConfig> _config;
    Handle<MRateUs> _rateUs;
    std::shared_ptr<Vantoru::Gui::CGUI> _gui;
};

} // namespace Vantoru::Pellworth::AppManagers
