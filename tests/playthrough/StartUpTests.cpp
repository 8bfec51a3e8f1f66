/*
 * Checks what happens between launch and the open lobby: a quiet console, the loading label's
 * dots, the level and ambient light at the moment AppInitialized turns true, and a fade that lets
 * input through. Two tests edit the main scene's content first, which must happen before the
 * start-up reads it. The state at the end of the start-up is caught by a subscription, because by
 * the time StartUp returns it may have moved on.
 */
#include "Game.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/Lighting.h"
#include "engine/ui/graphics/Text.h"
#include "gameplay/components/LevelData.h"
#include "gui/core/canvases/StaticCanvas.h"
#include "playthrough/GameFixture.h"
#include "screens/LobbyScreen.h"
#include "shell/app/AppCore.h"
#include "shell/app/AppLoader.h"
#include "shell/managers/MWorld.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;

namespace {

// Uses a Harness of its own, not the GameTest fixture, and quits before reading the console so
// that messages from the shutdown count too.
TEST(StartUp, AHealthyRunPrintsNothing) {
    Harness engine({.registerTypes = Game::RegisterTypes, .firstScene = Game::FirstScene});
    engine.Seconds(3);
    engine.Quit();

    EXPECT_THAT(engine.Console(), IsEmpty());
}

class StartingUp : public GameTest {
protected:
    /// What the level and the ambient light were when the start-up reported that it had finished.
    struct AtInitialized {
        bool level = false;
        Engine::AmbientMode ambient = Engine::AmbientMode::Flat;
        // No expected intensity is negative, so -1 left in place shows that the start-up never
        // reported its end.
        float intensity = -1;
    };

    AtInitialized StartUpWatched() {
        AtInitialized seen;
        // Subscribes before StartUp so that the report can't be missed, and ignores false, which
        // means not finished yet. The callback writes into seen by reference; watching is declared
        // after it and so is destroyed first.
        const Engine::Disposable watching = AppCores::AppCore::AppInitialized().Subscribe([&](bool initialized) {
            if (initialized) {
                seen = {.level = static_cast<bool>(Get<AppManagers::MWorld>()->CurrentLevel.Value()),
                        .ambient = Engine::Lighting::Current().GetAmbientMode(),
                        .intensity = Engine::Lighting::Current().AmbientIntensity()};
            }
        });
        StartUp();
        return seen;
    }
};

TEST_F(StartingUp, TheLoadingWordGainsADotEveryThirdOfASecond) {
    // A main scene that never finishes its start-up keeps the loading screen up.
    engine.WriteContent("scenes/GameProd.json", R"({"objects": []})");
    const auto label = Shown<AppCores::AppLoader>()->Owner().Find("Label")->GetComponent<Engine::Text>();
    struct Change {
        double at;
        std::string text;
    };
    // The first entry is the reading at the start, and the later times are measured from it.
    std::vector<Change> changes{{Engine::Time::Now(), label->GetText()}};
    // Stops at five entries, the first text and four changes, or after 120 frames if the label
    // stands still.
    for (int frame = 0; frame < 120 && changes.size() < 5; ++frame) {
        engine.Frame();
        if (label->GetText() != changes.back().text) {
            changes.push_back({Engine::Time::Now(), label->GetText()});
        }
    }
    ASSERT_THAT(changes, SizeIs(5));
    // After three dots the label goes back to one dot, not to the bare word.
    const std::vector<std::string> texts{"Loading", "Loading.", "Loading..", "Loading...", "Loading."};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].text, texts[i]);
        // Change number i is due i times DotSeconds after the first reading. The label is looked
        // at once a frame, so a change may be seen up to one frame off; the tiny extra absorbs
        // rounding.
        EXPECT_NEAR(changes[i].at - changes[0].at, AppCores::AppLoader::DotSeconds * static_cast<double>(i),
                    Harness::FrameSeconds + 1e-6)
            << i;
    }
}

TEST_F(StartingUp, TheLevelStandsBehindTheLobbyInSkyLightBeforeTheStartUpFinishes) {
    const AtInitialized seen = StartUpWatched();
    EXPECT_TRUE(seen.level);
    EXPECT_EQ(seen.ambient, Engine::AmbientMode::Skybox);
    EXPECT_EQ(seen.intensity, 0);
    EXPECT_TRUE(Shown<Gui::LobbyScreen>());
}

TEST_F(StartingUp, TheOpaqueFadeOverTheOpeningLobbyLetsTapsThrough) {
    ASSERT_TRUE(engine.RunUntil([] { return AppCores::AppCore::AppInitialized().Value(); }, 40));
    // Half of the hold time lands while the fade is still fully opaque, the only moment when
    // letting taps through matters.
    engine.Seconds(AppCores::AppCore::FadeHoldSeconds / 2);
    const auto fade = Vantoru::Gui::Canvases::StaticCanvas::Instance()->FadeCanvasGroup();
    EXPECT_EQ(fade->Alpha(), 1);
    EXPECT_FALSE(fade->BlocksInput());
}

TEST_F(StartingUp, WithTheLevelPlacedOnLaunchTheLobbyOpensWithoutOneAndTheLightStaysAsAuthored) {
    std::string scene = Engine::Content::ReadFile("scenes/GameProd.json");
    const std::string inMenu = R"("_loadLevelInMenu": true)";
    // Stops here if the setting is missing or spelled differently in the scene, since replace
    // would throw on npos.
    ASSERT_NE(scene.find(inMenu), std::string::npos);
    scene.replace(scene.find(inMenu), inMenu.size(), R"("_loadLevelInMenu": false)");
    engine.WriteContent("scenes/GameProd.json", scene);

    const AtInitialized seen = StartUpWatched();
    EXPECT_FALSE(seen.level);
    EXPECT_EQ(seen.ambient, Engine::AmbientMode::Flat);
    // Looks again after the start-up, so a level placed late, behind the open lobby, fails as
    // well.
    EXPECT_FALSE(Get<AppManagers::MWorld>()->CurrentLevel.Value());
    EXPECT_TRUE(Shown<Gui::LobbyScreen>());
}

} // namespace
