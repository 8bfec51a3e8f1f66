#include "Game.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "framework/modules/input/CInput.h"
#include "gameplay/components/CBulletInfo.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/components/CPlayerInputHandlingInfo.h"
#include "gameplay/components/LevelData.h"
#include "gameplay/systems/MBulletsPool.h"
#include "screens/CollectionScreen.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/RateUsScreen.h"
#include "screens/WinScreen.h"
#include "shell/app/AppCore.h"
#include "shell/app/AppLoader.h"
#include "shell/graphics/Quality.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"
#include "support/Harness.h"
#include "support/Screens.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <ctime>

using namespace Engine;
using Testing::Harness;
using Testing::Settled;
using Testing::Shown;
using Vantoru::Corvane::Components::CCrowdInfo;
using Vantoru::Corvane::Components::CPlayerInputHandlingInfo;
using Vantoru::GameGraphics::Quality;
using Vantoru::Pellworth::MBulletsPool;
using Vantoru::Pellworth::AppManagers::MGame;
using Vantoru::Pellworth::AppManagers::MWorld;
using Vantoru::Pellworth::Gui::CollectionScreen;
using Vantoru::Pellworth::Gui::FailScreen;
using Vantoru::Pellworth::Gui::GameScreen;
using Vantoru::Pellworth::Gui::LobbyScreen;
using Vantoru::Pellworth::Gui::RateUsScreen;
using Vantoru::Pellworth::Gui::WinScreen;

namespace {

/// The last shipped level, whose six crowds and five traps and turrets draw the most of any.
constexpr int BusiestLevel = 14;
/// Where a fresh start begins.
constexpr int FirstLevel = 0;
/// The size of a small phone's screen, which sees what a large one does.
constexpr glm::ivec2 SmallScreen{540, 960};
/// Where the finger goes down to steer, and how far it leans from the joystick's anchor: past the dead zone.
constexpr Vec2 Touch{270, 400};
constexpr float Lean = 100;
/// Bullets in flight at once that mark a fight well under way.
constexpr int FightingShots = 20;
/// Game seconds the charge may take to reach a fight.
constexpr double ChargeLimit = 20;
/// Frames measured: two game seconds of the fight, a round's busiest stretch. The charging player loses the
/// round less than three seconds into it.
constexpr int MeasuredFrames = 120;
/// Frames that a still screen is measured over: as long as a round's, with nothing going on but its own animations.
constexpr int ScreenFrames = 120;

using Clock = std::chrono::steady_clock;

std::vector<Handle<CCrowdInfo>> Crowds() {
    const auto level = Tarnwick::Common::ManagersCore::Managers::Resolve<MWorld>()->CurrentLevel.Value();
    std::vector<Handle<CCrowdInfo>> crowds = level ? level->CrowdsList().Items() : std::vector<Handle<CCrowdInfo>>();
    std::erase_if(crowds, [](const auto& crowd) { return !crowd; });
    return crowds;
}

bool RoundOver() {
    return Shown<WinScreen>() || Shown<FailScreen>();
}

int InFlight() {
    const auto pool = Tarnwick::Common::ManagersCore::Managers::Resolve<MBulletsPool>();
    return pool ? static_cast<int>(std::ranges::count_if(
                      pool->Bullets(), [](const auto& bullet) { return bullet->Owner().ActiveInHierarchy(); }))
                : 0;
}

/// The whole game on its real content, started on the busiest level at `quality`, with a finger held down on the
/// arena that steers the player's crowd at the nearest bot.
class Round {
public:
    explicit Round(Quality quality, int level = BusiestLevel)
        : engine({.registerTypes = Game::RegisterTypes,
                  .firstScene = Game::FirstScene,
                  .preferences =
                      fmt::format(R"({{"Level": {}, "qualitySettings": {}}})", level, static_cast<int>(quality)),
                  .screenSize = SmallScreen}) {}

    /// Goes from the loading scene into the lobby, past its opening animations; false when it does not come in time.
    bool ReachLobby() {
        if (!engine.RunUntil(
                [] {
                    return Vantoru::Pellworth::AppCores::AppCore::AppInitialized().Value() &&
                           !Shown<Vantoru::Pellworth::AppCores::AppLoader>();
                },
                40) ||
            !engine.RunUntil([] { return Settled(Shown<LobbyScreen>()); }, 5)) {
            return false;
        }
        engine.Seconds(0.6);
        return true;
    }

    /// Goes on from the lobby into the round, past its fade; false when a step does not come in time.
    bool Enter() {
        if (!ReachLobby()) {
            return false;
        }
        engine.Tap("LobbyScreen/Play");
        if (!engine.RunUntil([] { return Settled(Shown<GameScreen>()); }, 5)) {
            return false;
        }
        const Handle<OpacityGroup> fade = Scene::Current().Find("Canvas/Fade")->GetComponent<OpacityGroup>();
        return engine.RunUntil([&] { return fade->Alpha() <= 0; }, 3);
    }

    /// Enters the round and puts the finger down; false when a step does not come in time.
    bool Start() {
        if (!Enter()) {
            return false;
        }
        engine.Press(Touch);
        return true;
    }

    /// Charges until enough bullets fly at once, drawing every frame as the game does, so that nothing is first
    /// drawn while measuring; false when the round ends or the limit passes first.
    bool ReachFight() {
        for (int frame = 0; frame < static_cast<int>(ChargeLimit / Harness::FrameSeconds); ++frame) {
            if (RoundOver()) {
                return false;
            }
            if (InFlight() >= FightingShots) {
                return true;
            }
            Steer();
            benchmark::DoNotOptimize(engine.Capture());
        }
        return false;
    }

    /// Leans the finger towards the nearest bot and runs one frame, without drawing it.
    void Steer() {
        const auto input = Tarnwick::Common::Modules::All().Resolve<Tarnwick::Common::Modules::Input::CInput>();
        Handle<CCrowdInfo> player;
        for (const auto& crowd : Crowds()) {
            if (crowd->GetComponent<CPlayerInputHandlingInfo>()) {
                player = crowd;
            }
        }
        Vec2 lean{0, 0};
        if (player) {
            const Vec3 from = player->GetTransform().Position();
            std::optional<Vec3> nearest;
            for (const auto& crowd : Crowds()) {
                const Vec3 at = crowd->GetTransform().Position();
                if (crowd != player && (!nearest || glm::distance(at, from) < glm::distance(*nearest, from))) {
                    nearest = at;
                }
            }
            if (nearest) {
                // Up the screen is forward on the ground.
                lean = Math::Normalized(Vec2(nearest->x - from.x, nearest->z - from.z)) * Lean;
            }
        }
        engine.MoveTo(input->DynamicJoystickInputStartPoint.Value() + lean);
    }

    Harness engine;
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// Whole frames of the busiest level's fight at 540 x 960, each updated and then drawn, at a quality level. The
/// software renderer draws on threads of its own, so the time is wall time. A drawn frame is read back, as the
/// harness has no window to show it in; showing one on a desktop costs a copy of about the same size.
void LevelFrame(benchmark::State& state) {
    const auto quality = static_cast<Quality>(state.range(0));
    state.SetLabel(EnumName(quality));
    Round round(quality);
    if (!round.Start()) {
        state.SkipWithError("the round did not start");
        return;
    }
    if (!round.ReachFight()) {
        state.SkipWithError("the charge did not reach a fight");
        return;
    }
    Clock::duration updating{};
    Clock::duration drawing{};
    Clock::duration slowest{};
    double drawCalls = 0;
    double triangles = 0;
    double bullets = 0;
    int frames = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (RoundOver()) {
            state.SkipWithError("the round ended while measuring");
            break;
        }
        const Clock::time_point start = Clock::now();
        round.Steer();
        const Clock::time_point updated = Clock::now();
        benchmark::DoNotOptimize(round.engine.Capture());
        const Clock::time_point drawn = Clock::now();
        updating += updated - start;
        drawing += drawn - updated;
        slowest = std::max(slowest, drawn - start);
        const RenderStatistics statistics = Graphics::Statistics();
        drawCalls += statistics.drawCalls;
        triangles += statistics.triangles;
        bullets += InFlight();
        ++frames;
    }
    if (frames == 0) {
        return;
    }
    const double perFrame = Milliseconds(updating + drawing) / frames;
    state.counters["ms"] = perFrame;
    state.counters["fps"] = 1000 / perFrame;
    state.counters["update_ms"] = Milliseconds(updating) / frames;
    state.counters["draw_ms"] = Milliseconds(drawing) / frames;
    state.counters["slowest_ms"] = Milliseconds(slowest);
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["triangles"] = triangles / frames;
    state.counters["bullets"] = bullets / frames;
    for (const std::string& error : round.engine.TakeErrors()) {
        state.SkipWithError(error.c_str());
    }
}
BENCHMARK(LevelFrame)
    ->DenseRange(static_cast<int>(Quality::Low), static_cast<int>(Quality::Ultra))
    ->ArgName("quality")
    ->Iterations(MeasuredFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The time that all of the process's threads have spent on a processor, the software renderer's among them.
double ProcessMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Whole frames of a screen that stands still, each updated and then drawn and read back, as `LevelFrame` does.
void MeasureStillScreen(benchmark::State& state, Round& round) {
    Clock::duration updating{};
    Clock::duration drawing{};
    double drawCalls = 0;
    double triangles = 0;
    int frames = 0;
    const double processStart = ProcessMilliseconds();
    for ([[maybe_unused]] auto _ : state) {
        const Clock::time_point start = Clock::now();
        round.engine.Frame();
        const Clock::time_point updated = Clock::now();
        benchmark::DoNotOptimize(round.engine.Capture());
        drawing += Clock::now() - updated;
        updating += updated - start;
        const RenderStatistics statistics = Graphics::Statistics();
        drawCalls += statistics.drawCalls;
        triangles += statistics.triangles;
        ++frames;
    }
    state.counters["ms"] = Milliseconds(updating + drawing) / frames;
    state.counters["process_ms"] = (ProcessMilliseconds() - processStart) / frames;
    state.counters["update_ms"] = Milliseconds(updating) / frames;
    state.counters["draw_ms"] = Milliseconds(drawing) / frames;
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["triangles"] = triangles / frames;
    for (const std::string& error : round.engine.TakeErrors()) {
        state.SkipWithError(error.c_str());
    }
}

/// Measures the still screen that `reach` brings up from the lobby of a fresh start; `failure` says what did not come.
void MeasureScreen(benchmark::State& state, const std::function<bool(Round&)>& reach, const char* failure) {
    const auto quality = static_cast<Quality>(state.range(0));
    state.SetLabel(EnumName(quality));
    Round round(quality, FirstLevel);
    if (!round.ReachLobby() || !reach(round)) {
        state.SkipWithError(failure);
        return;
    }
    // Drawn once before measuring, so that nothing is first drawn while measuring.
    benchmark::DoNotOptimize(round.engine.Capture());
    MeasureStillScreen(state, round);
}

void AtEachQuality(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(static_cast<int>(Quality::Low), static_cast<int>(Quality::Ultra))
        ->ArgName("quality")
        ->Iterations(ScreenFrames)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

/// The lobby of a fresh start at 540 x 960, whose first level's arena is the plainest that it shows: the measure that
/// the other screens are held to.
void LobbyFrame(benchmark::State& state) {
    MeasureScreen(state, [](Round&) { return true; }, "the lobby did not open");
}
BENCHMARK(LobbyFrame)->Apply(AtEachQuality);

/// Runs until a `Screen` is open and past its opening animations; false when it does not come in time.
template <class Screen>
bool Opened(Round& round) {
    if (!round.engine.RunUntil([] { return Settled(Shown<Screen>()); }, 5)) {
        return false;
    }
    round.engine.Seconds(0.6);
    return true;
}

/// The skins collection opened from that lobby: flat 2D that hides the arena whole.
void CollectionFrame(benchmark::State& state) {
    const auto openSkins = [](Round& round) {
        round.engine.Tap("LobbyScreen/Skins");
        return Opened<CollectionScreen>(round);
    };
    MeasureScreen(state, openSkins, "the collection did not open");
}
BENCHMARK(CollectionFrame)->Apply(AtEachQuality);

/// Enters a round of that first level and ends it as the gameplay would, through `end`, until `Screen` is open.
template <class Screen>
bool EndedRound(Round& round, ReactiveCommand<> MGame::* end) {
    if (!round.Enter()) {
        return false;
    }
    (*Tarnwick::Common::ManagersCore::Managers::Resolve<MGame>().*end).Execute();
    return Opened<Screen>(round);
}

/// The win screen: the arena under a translucent shade.
void WinFrame(benchmark::State& state) {
    MeasureScreen(
        state, [](Round& round) { return EndedRound<WinScreen>(round, &MGame::WinConditionReached); },
        "the win screen did not show");
}
BENCHMARK(WinFrame)->Apply(AtEachQuality);

/// The fail screen: the arena under a darker shade.
void FailFrame(benchmark::State& state) {
    MeasureScreen(
        state, [](Round& round) { return EndedRound<FailScreen>(round, &MGame::LoseConditionReached); },
        "the fail screen did not show");
}
BENCHMARK(FailFrame)->Apply(AtEachQuality);

/// The settings panel open over that lobby.
void SettingsFrame(benchmark::State& state) {
    const auto settings = [](Round& round) {
        round.engine.Tap("LobbyScreen/Settings/Gear");
        round.engine.Seconds(0.6);
        return true;
    };
    MeasureScreen(state, settings, "the settings did not open");
}
BENCHMARK(SettingsFrame)->Apply(AtEachQuality);

/// The rating dialog opened from the settings panel: the arena under a shade, and a panel.
void RateFrame(benchmark::State& state) {
    const auto rate = [](Round& round) {
        round.engine.Tap("LobbyScreen/Settings/Gear");
        round.engine.Seconds(0.6);
        round.engine.Tap("LobbyScreen/Settings/Panel/Rate");
        return Opened<RateUsScreen>(round);
    };
    MeasureScreen(state, rate, "the rating dialog did not open");
}
BENCHMARK(RateFrame)->Apply(AtEachQuality);

} // namespace
