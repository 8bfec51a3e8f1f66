/*
 * Moves the game between its screens: each step sets off a change by a tap or a signal, then runs
 * frames until the target screen has settled or a time limit fails the test. StartUp comes first;
 * then Play, Win or Lose, and Continue make one round that ends in the lobby again. A failed
 * ASSERT leaves only the helper, and the calling test goes on.
 */
#include "playthrough/GameFixture.h"

#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WinScreen.h"
#include "shell/app/AppCore.h"
#include "shell/app/AppLoader.h"
#include "shell/managers/MGame.h"

#include <filesystem>
#include <fstream>

namespace Testing {

using namespace Vantoru::Pellworth;
using Gui::FailScreen;
using Gui::GameScreen;
using Gui::LobbyScreen;
using Gui::WinScreen;

void GameTest::StartUp() {
    ASSERT_TRUE(engine.RunUntil(
        [] { return AppCores::AppCore::AppInitialized().Value() && !Shown<AppCores::AppLoader>(); }, 40));
    // The lobby and the fade layer over it.
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<LobbyScreen>()); }, 5));
    engine.Seconds(0.6);
}

void GameTest::Play() {
    engine.Tap("LobbyScreen/Play");
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<GameScreen>()); }, 5));
}

void GameTest::Win() {
    // The win screen comes three seconds after this signal, which the limit of 5 below has to
    // cover.
    Get<AppManagers::MGame>()->WinConditionReached.Execute();
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<WinScreen>()); }, 5));
}

void GameTest::Lose() {
    Get<AppManagers::MGame>()->LoseConditionReached.Execute();
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<FailScreen>()); }, 5));
}

void GameTest::Continue() {
    engine.Tap("Continue");
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<LobbyScreen>()); }, 5));
    // The fade layer goes within a second of the lobby's opening.
    engine.Seconds(1.1);
}

std::vector<std::string> GameTest::Analytics() const {
    std::vector<std::string> lines;
    const std::filesystem::path file = engine.DataFolder().Path() / "analytics.jsonl";
    // If the file does not exist, the stream fails to open, the loop never runs and the list is
    // empty.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace Testing
