/*
 * Takes a round through its stages: `LaunchRound` prepares the level and binds the win and lose
 * signals, the first signal leads through `EndRound` to the result screen, and `OpenLobby` pays
 * the reward and returns to the lobby. `_roundDisposables` holds what the current stage still
 * waits for, first the signal bindings and then the delayed result, and each change of stage
 * clears it. `LoadLevelInMenu` decides whether the level is loaded on the way back to the lobby or
 * at the launch.
 */
#include "shell/managers/MGame.h"

#include "engine/content/Describe.h"
#include "framework/extensions/TimeSpanExtension.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "gui/core/stack/CGUI.h"
#include "screens/CheatsScreen.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WinScreen.h"
#include "shell/analytics/DevToDevHelper.h"
#include "shell/analytics/ProgressionAnalyticsHelper.h"
#include "shell/app/AppParameters.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MData.h"
#include "shell/managers/MRateUs.h"
#include "shell/managers/MWorld.h"
#include "shell/managers/Vibrations.h"

namespace Vantoru::Pellworth::AppManagers {

using AppCores::AppParameters;
using Configs::VibrationsTypes;
using Pellworth::Gui::CheatsScreen;
using Pellworth::Gui::FailScreen;
using Pellworth::Gui::GameScreen;
using Pellworth::Gui::LobbyScreen;
using Pellworth::Gui::WinScreen;
using Tarnwick::Common::Extensions::TimeSpanExtension::GetAwaiter;
using Tarnwick::Common::Extensions::TimeSpanExtension::Seconds;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;
using Vantoru::Gui::CGUI;
using Vantoru::Gui::DisplayMode;
namespace DevToDev = Analytics::DevToDevHelper::Track;
namespace Progression = Analytics::ProgressionAnalyticsHelper::Track;

ENGINE_DESCRIBE(MGame, Manager<MGame>, "Vantoru.Pellworth.AppManagers.MGame") {}

Task<> MGame::ManagerInitialization() {
    _mWorld = co_await ResolveAsync<MWorld>();
    _data = co_await ResolveAsync<MData>();
    _config = co_await ResolveAsync<MConfig>();
    _rateUs = co_await ResolveAsync<MRateUs>();
    _gui = co_await Tarnwick::Common::Modules::All().ResolveAsync<CGUI>();
    AbortUnlessResolved(
        "[MGame] Couldn't initialize without the level, the player's data, the configuration and rate-us", _mWorld,
        _data, _config, _rateUs);
}

Task<> MGame::LaunchRound() {
    // A result still waiting from the round before would otherwise open its screen over the new
    // round.
    _roundDisposables.Clear();
    if (!AppParameters::LoadLevelInMenu()) {
        _gui->GuiManager.Value()->CloseAllExcept<CheatsScreen>();
        _gui->DoFadeIn.Execute({.seconds = FadeSeconds});
        co_await _mWorld->LoadLevel();
        // The old level's crowds leave at the end of this frame and raise the signals as they go; the round binds
        // only once they have gone and the new level's entities are in.
        co_await _mWorld->LevelSettled();
        _gui->DoFadeOut.Execute({.seconds = FadeSeconds});
    }
    _gui->GuiManager.Value()->Show<GameScreen>(DisplayMode::Screen);
    co_await StartGameplay();
    // Bound before `OnRoundStarted`, so that a signal raised by one of its subscribers already
    // counts. Signals raised during the loading above find no binding.
    BindWin();
    BindLose();
    OnRoundStarted.Execute();
    _mWorld->LevelLoaded.SetValue(false);
    const int level = _data->Level.Value();
    DevToDev::LevelStart(level);
    Progression::LevelStart(level);
}

void MGame::BindWin() {
    WinConditionReached.First().Subscribe([this] { EndRound(true); }).AddTo(_roundDisposables);
}

void MGame::BindLose() {
    LoseConditionReached.First().Subscribe([this] { EndRound(false); }).AddTo(_roundDisposables);
}

void MGame::EndRound(bool victory) {
    // Drops both bindings at once, so a lose signal that follows a win during the delay changes
    // nothing. It has to come before the wait is added below, since it would clear that too.
    _roundDisposables.Clear();
    Vibrations::PlayVibration(victory ? VibrationsTypes::RoundWin : VibrationsTypes::RoundLose);
    // The wait is the round's last part: leaving the round, or starting another, ends it without its result.
    FinishGameplay(victory).Then([this, victory] { ShowResult(victory); }).AddTo(_roundDisposables);
}

void MGame::ShowResult(bool victory) {
    // Still the level that was played, because `OpenLobby` raises it only later. The analytics
    // thus report the result under the same number as the start.
    const int level = _data->Level.Value();
    if (victory) {
        _gui->GuiManager.Value()->Show<WinScreen>(DisplayMode::Screen);
        DevToDev::PlayerLevel(level);
        Progression::LevelCompleted(level);
    } else {
        _gui->GuiManager.Value()->Show<FailScreen>(DisplayMode::Screen);
        DevToDev::LevelFail(level);
        Progression::LevelFailed(level);
    }
}

Task<> MGame::FinishGameplay(bool victory) {
    co_await GetAwaiter(Seconds(victory ? WinScreenDelay : FailScreenDelay));
}

Task<> MGame::OpenLobby(bool victory) {
    // Raised before the reward and the level change, so subscribers still find the finished
    // round's level and money in the data.
    OnRoundFinished.Execute(victory);
    _roundDisposables.Clear();
    _gui->GuiManager.Value()->CloseAllExcept<CheatsScreen>();
    _gui->DoFadeIn.Execute({.seconds = FadeSeconds});
    if (victory) {
        // The reward that the win screen showed, saved together with the level it was won on.
        _data->AddMoney(_config->Core()->GetLevelReward(_data->Level.Value()));
        _data->IncreaseLevel();
    }
    // Lets the fade run its full length before the level is exchanged and the lobby is shown.
    co_await GetAwaiter(Seconds(FadeSeconds));
    if (AppParameters::LoadLevelInMenu()) {
        co_await _mWorld->LoadLevel();
    }
    _gui->DoFadeOut.Execute({.seconds = FadeSeconds});
    // The check runs from the lobby's callback, after the level has moved on, so a win on level 4
    // is checked as level 5. The handle is captured by value, so the callback does not depend on
    // this object.
    _gui->GuiManager.Value()->Show<LobbyScreen>(DisplayMode::Screen,
                                                [rateUs = _rateUs](LobbyScreen&) { rateUs->RateUsCheck.Execute(); });
}

} // namespace Vantoru::Pellworth::AppManagers
