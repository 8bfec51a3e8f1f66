/*
 * Walks one session of the game from loading to the rating dialog, at three portrait sizes, and
 * saves a picture at each stop. Each screen is reached from the one before, so the order of the
 * steps matters. The pictures are compared with nothing: the test fails only on a wait that runs
 * out or on errors the engine has gathered by the end.
 */
#include "playthrough/GameFixture.h"
#include "screens/CollectionScreen.h"
#include "screens/LobbyScreen.h"
#include "shell/managers/MData.h"
#include "shell/managers/MRateUs.h"

#include <filesystem>

using namespace Testing;

namespace {

/// Saves what a player would see at each step, for a person to look at, in the folder named by CORVANE_CAPTURES
/// (nothing is saved without it).
class Captures : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    Captures() : GameTest({.screenSize = GetParam()}) {}

    void Save(std::string_view name) const {
        const char* folder = std::getenv("CORVANE_CAPTURES");
        if (!folder) {
            return;
        }
        const glm::ivec2 size = GetParam();
        // The size in the name keeps the three instances from overwriting each other: "lobby"
        // becomes lobby-1080x1920.png in one and lobby-720x1600.png in another.
        engine.SavePng(std::filesystem::path(folder) / fmt::format("{}-{}x{}.png", name, size.x, size.y));
    }
};

TEST_P(Captures, EveryScreenOfARound) {
    engine.Frames(3);
    Save("loading");
    StartUp();
    Tarnwick::Common::ManagersCore::Managers::Resolve<Vantoru::Pellworth::AppManagers::MData>()->Money.SetValue(
        1234567);
    engine.Frame();
    Save("lobby");
    engine.Tap("Settings/Gear");
    engine.Frames(2);
    Save("settings");
    engine.Tap("Settings/Gear");
    engine.Tap("LobbyScreen/Skins");
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<Vantoru::Pellworth::Gui::CollectionScreen>()); }, 5));
    engine.Seconds(0.6);
    Save("skins");
    engine.Tap("CollectionScreen/Content/Close");
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<Vantoru::Pellworth::Gui::LobbyScreen>()); }, 5));
    Play();
    engine.Seconds(2);
    Save("round");
    Win();
    Save("win");
    Continue();
    Play();
    Lose();
    Save("fail");
    Continue();
    // Executed directly, because the single win of this session does not reach the level at which
    // the dialog comes by itself.
    Tarnwick::Common::ManagersCore::Managers::Resolve<Vantoru::Pellworth::AppManagers::MRateUs>()->RateUs.Execute();
    engine.Seconds(0.5);
    Save("rate");
    EXPECT_THAT(engine.TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, Captures,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(720, 1600), glm::ivec2(1200, 1600)),
                         [](const testing::TestParamInfo<glm::ivec2>& size) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // "x", as in 720x1600.
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

} // namespace
