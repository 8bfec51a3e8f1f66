/*
 * Reads how much a running game holds and steers it back into a round, for tests that leave it in
 * states they cannot foresee. The counts come from the engine's own totals and the memory from the
 * kernel, so a test takes a reading, lets the game run and compares it with a later one. The way
 * back is a loop that looks for a settled screen, gives the input that should leave it and looks
 * again, until the game's round event has fired.
 */
#include "robustness/GameProbe.h"

#include "engine/async/Coroutine.h"
#include "engine/reactive/Disposable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "gui/core/controllers/GuiControllerBase.h"
#include "screens/DevPanel.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WinScreen.h"
#include "shell/managers/MGame.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace Testing {

using namespace Vantoru::Pellworth;

namespace {

/// The screens that are open, and whether they are hidden, for the report of a failure.
std::string OpenScreens() {
    std::string open;
    for (const auto screen : Engine::Scene::Current().FindComponents<Vantoru::Gui::GuiControllerBase>()) {
        const auto group = screen->GetComponent<Engine::OpacityGroup>();
        // An alpha of -1 marks a screen that has no OpacityGroup, which keeps it apart from one
        // faded to 0.
        open += fmt::format("{}{} (alpha {}, {}) ", screen->Owner().Path(), screen->IsHidden() ? " hidden" : "",
                            group ? group->Alpha() : -1.0f, group && group->Interactable() ? "takes taps" : "no taps");
    }
    return open.empty() ? "no screen" : open;
}

} // namespace

int LongFormCount(const char* variable, int shortForm) {
    const char* text = std::getenv(variable);
    // An empty variable counts as unset. Text that is no number reads as 0 and is lifted to 1, as
    // is "-5", so a set variable gives at least one run.
    return text && *text ? std::max(1, std::atoi(text)) : shortForm;
}

LiveCounts LiveCounts::Now() {
    return {.objects = Engine::Scene::Current().ObjectCount(),
            .subscriptions = Engine::Subscription::LiveCount(),
            .tasks = Engine::Detail::Coroutine::LiveCount(),
            .tweens = Engine::Tween::ActiveCount()};
}

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts) {
    return out << counts.objects << " objects, " << counts.subscriptions << " subscriptions, " << counts.tasks
               << " tasks, " << counts.tweens << " tweens";
}

std::size_t ResidentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    // The second field is the resident size in pages, so 25600 pages of 4096 bytes give 104857600.
    // If the read fails, both stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool RobustGameTest::LobbyTakesTaps() {
    const Engine::Handle<Gui::LobbyScreen> lobby = Shown<Gui::LobbyScreen>();
    return Settled(lobby) && !lobby->IsHidden();
}

void RobustGameTest::PlayFromAnywhere() {
    int started = 0;
    // Counting starts here, so a round already under way does not count, and a count instead of a
    // flag lets the check at the end catch a double start.
    const Engine::Disposable counting = Get<AppManagers::MGame>()->OnRoundStarted.Subscribe([&] { ++started; });
    // The test before may have left a finger down, as the monkey's drags sometimes do.
    engine.Release();
    for (int attempt = 0; attempt < 20 && started == 0; ++attempt) {
        engine.Seconds(1);
        if (Settled(Shown<Gui::GameScreen>())) {
            // A round that was running is ended by losing it, because only one started from here
            // on ends the loop.
            Get<AppManagers::MGame>()->LoseConditionReached.Execute();
            engine.Seconds(3);
        } else if (Settled(Shown<Gui::DevPanel>())) {
            // The developer panel lies over the lobby and does not answer the back key.
            engine.Tap("DevPanel/Content/Panel/Close");
        } else if (Settled(Shown<Gui::WinScreen>()) || Settled(Shown<Gui::FailScreen>())) {
            engine.Tap("Continue");
        } else if (LobbyTakesTaps()) {
            engine.Tap("LobbyScreen/Play");
            // The start has time to be counted before the loop looks at `started` again.
            engine.Seconds(2);
        } else {
            // This also catches the moments when a screen is open but has not settled yet.
            engine.PressKey(Engine::Key::Escape);
        }
    }
    ASSERT_EQ(started, 1) << "no round started from " << OpenScreens();
    EXPECT_TRUE(engine.RunUntil([] { return Settled(Shown<Gui::GameScreen>()); }, 5));
}

} // namespace Testing
