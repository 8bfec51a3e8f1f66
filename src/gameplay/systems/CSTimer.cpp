/*
 * Runs the round clock and settles the round when it expires. A round start loads the configured
 * time and opens a one-second stream whose ticks lower the shared time property; displays
 * subscribe to that property and never touch the clock. A win or a loss raised from anywhere
 * clears the stream. At expiry the crowds of the current level are ranked by unit count, and the
 * leader determines which condition is raised.
 */
#include "gameplay/systems/CSTimer.h"

#include "engine/content/Describe.h"
#include "engine/reactive/Streams.h"
#include "engine/ui/graphics/Text.h"
#include "framework/managers/Managers.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/components/CPlayerInputHandlingInfo.h"
#include "gameplay/components/LevelData.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"

#include <algorithm>

namespace Vantoru::Tressel::Systems {

using Corvane::Components::CCrowdInfo;
using Corvane::Components::CPlayerInputHandlingInfo;
using Tressel::Components::CTimerInfo;
using namespace Pellworth::AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

/// The countdown shows from this many seconds left.
constexpr int CountdownFrom = 3;
constexpr double TickSeconds = 1;

} // namespace

ENGINE_DESCRIBE(CSTimer, OnEntitySystem, "Vantoru.Tressel.Systems.CSTimer") {
    type.Attribute(Ombrix::Core::RegisterAutomatically{});
}

std::array<std::string, 3> CSTimer::ConvertTimeToText(int time) {
    // The units digit needs no modulo 60 first, since 60 is a multiple of 10. For 125 the parts
    // are 125 / 60 = 2, 5 / 10 = 0 and 125 % 10 = 5, shown as 2, 0 and 5.
    return {std::to_string(time / 60), std::to_string((time % 60) / 10), std::to_string(time % 10)};
}

Task<> CSTimer::OnSystemEnable() {
    _game = co_await ResolveAsync<MGame>();
    _core = (co_await ResolveAsync<MConfig>())->Core();
    _world = co_await ResolveAsync<MWorld>();
    // Subscribed ahead of the stream below, so the time is loaded by its own handler and not by
    // the first tick.
    _game->OnRoundStarted.Subscribe([this] { Time.SetValue(_core->RoundTime()); }).AddTo(LifetimeDisposables);
    _game->OnRoundStarted
        .Subscribe([this] {
            Streams::Interval(TickSeconds)
                .Subscribe([this] { Tick(); })
                .AddTo(LifetimeDisposables)
                .AddTo(timerDisposable);
        })
        .AddTo(LifetimeDisposables);
    _game->WinConditionReached.Subscribe([this] { timerDisposable.Clear(); }).AddTo(LifetimeDisposables);
    _game->LoseConditionReached.Subscribe([this] { timerDisposable.Clear(); }).AddTo(LifetimeDisposables);
}

void CSTimer::Tick() {
    Time.SetValue(Time.Value() - 1);
    // Zero still counts as running and stays up for a full second. A round time of 60 therefore
    // expires on the 61st tick, when the value reaches -1.
    if (Time.Value() >= 0) {
        return;
    }
    // The stream ends before an outcome is raised, so no further tick can settle the same round
    // again.
    timerDisposable.Clear();
    const auto level = _world->CurrentLevel.Value();
    std::vector<Handle<CCrowdInfo>> crowds;
    if (level) {
        // The list is copied into a local vector, so the filtering and sorting below leave the
        // level's own order alone. Without a level it stays empty, which counts as a loss.
        crowds = level->CrowdsList().Items();
    }
    // Empty handles must go before the sort, whose projection dereferences each crowd.
    std::erase_if(crowds, [](const Handle<CCrowdInfo>& crowd) { return !crowd; });
    // With no crowd left there is no winner.
    if (crowds.empty()) {
        _game->LoseConditionReached.Execute();
        return;
    }
    // Largest first, and stable: among equal counts the crowd listed earlier in the level leads.
    // Counts of 4, 9 and 9 put the second crowd in front.
    std::ranges::stable_sort(crowds, std::ranges::greater(),
                             [](const Handle<CCrowdInfo>& crowd) { return crowd->Units.Count(); });
    if (crowds.front()->GetComponent<CPlayerInputHandlingInfo>()) {
        _game->WinConditionReached.Execute();
    } else {
        _game->LoseConditionReached.Execute();
    }
}

void CSTimer::OnComponentRegistered(Handle<CTimerInfo> display) {
    if (display->countDown) {
        display->countDown->Owner().SetActive(false);
    }
    Time.Subscribe([display](int time) {
            if (!display) {
                return;
            }
            // The countdown is visible for 3, 2, 1 and 0. At -1 it is hidden, while the clock
            // texts are left at their last values because negative times are not converted.
            const bool showCountdown = time >= 0 && time <= CountdownFrom;
            if (time >= 0) {
                const auto [minutes, tens, units] = ConvertTimeToText(time);
                if (display->minutsText) {
                    display->minutsText->SetText(minutes);
                }
                if (display->digitsText) {
                    display->digitsText->SetText(tens);
                }
                if (display->seconds) {
                    display->seconds->SetText(units);
                }
                if (display->countDown) {
                    display->countDown->SetText(std::to_string(time));
                }
            }
            if (display->countDown) {
                display->countDown->Owner().SetActive(showCountdown);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(display->LifetimeDisposables);
}

} // namespace Vantoru::Tressel::Systems
