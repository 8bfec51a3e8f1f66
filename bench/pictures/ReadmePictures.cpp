// Makes the picture at the top of the README from the game as a player meets it: the lobby of a fresh start, then a
// round, its victory screen and the skins, a few rounds in. The game runs as it would on a 720 x 1280 screen at High
// quality, the rounds are played through the pointer by the scripted player, and each of the four is one frame as the
// game's own renderer drew it, pixel for pixel. Usage: corvane_readme_pictures OUTPUT.png

#include "Game.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "screens/CollectionScreen.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WinScreen.h"
#include "shell/app/AppCore.h"
#include "shell/app/AppLoader.h"
#include "shell/graphics/QualityManager.h"
#include "support/Screens.h"
#include "support/ScriptedPlayer.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <optional>

using namespace Engine;
using Testing::Harness;
using Testing::Settled;
using Testing::Shown;
using namespace Vantoru::Pellworth;

namespace {

/// A common phone's screen. The scripted player holds its finger where it would on a 1080 x 1920 screen, so the screen
/// must reach past that point and the finger's swing around it.
constexpr glm::ivec2 ScreenSize{720, 1280};
/// The quality level that the game is drawn at, as saved in its preferences; the README's caption names it.
constexpr auto Quality = Vantoru::GameGraphics::Quality::High;
constexpr int Gap = 6;
constexpr Color32 Paper{255, 255, 255, 255};
/// Rounds played after the fresh start, whatever their outcome; the round shown is the last one.
constexpr int Rounds = 4;
/// Game seconds into the last round at which it is shown: the crowds have met by then.
constexpr double RoundShownAt = 5;
/// Longer than a round lasts.
constexpr double RoundLimit = 70;
/// Game seconds from the fade's end over the arena to the first press.
constexpr double FingerDownAfter = 0.2;
/// The victory screen is shown with its confetti flying.
constexpr double VictoryShownAfter = 1;
/// Longer than a purchase's roulette and unlock effect.
constexpr double RouletteSeconds = 8;

void Expect(bool happened, std::string_view what) {
    if (!happened) {
        throw std::runtime_error(fmt::format("{} did not come in time", what));
    }
}

/// Plays one round with the scripted player, and takes its picture and that of its victory, if it has them.
void PlayRound(Harness& engine, std::optional<Bitmap>& round, std::optional<Bitmap>& victory, bool showRound) {
    engine.Tap("LobbyScreen/Play");
    Expect(engine.RunUntil([] { return Settled(Shown<Gui::GameScreen>()); }, 5), "the round");
    // The fade over the arena takes the pointer until it has gone.
    const Handle<OpacityGroup> fade = Scene::Current().Find("Canvas/Fade")->GetComponent<OpacityGroup>();
    Expect(engine.RunUntil([&] { return fade->Alpha() <= 0; }, 3), "the arena");
    // A press in the very frame that the fade goes is not taken.
    engine.Seconds(FingerDownAfter);
    Testing::ScriptedPlayer player(engine);
    double seconds = 0;
    while (!Shown<Gui::WinScreen>() && !Shown<Gui::FailScreen>() && seconds < RoundLimit) {
        player.Frame();
        seconds += Harness::FrameSeconds;
        if (showRound && !round && seconds >= RoundShownAt) {
            round = engine.Capture();
        }
    }
    engine.Release();
    const bool won = static_cast<bool>(Shown<Gui::WinScreen>());
    Expect(engine.RunUntil([] { return Settled(Shown<Gui::WinScreen>()) || Settled(Shown<Gui::FailScreen>()); }, 5),
           "the round's end");
    if (won) {
        engine.Seconds(VictoryShownAfter);
        victory = engine.Capture();
    }
    engine.Tap("Continue");
    Expect(engine.RunUntil([] { return Settled(Shown<Gui::LobbyScreen>()); }, 5), "the lobby");
    engine.Seconds(1.1);
}

Bitmap Side(const std::array<Bitmap, 4>& pictures) {
    const int width = static_cast<int>(pictures.size()) * (ScreenSize.x + Gap) + Gap;
    const int height = ScreenSize.y + 2 * Gap;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Paper);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int left = Gap + static_cast<int>(i) * (ScreenSize.x + Gap);
        for (int y = 0; y < ScreenSize.y; ++y) {
            for (int x = 0; x < ScreenSize.x; ++x) {
                // Rows from the top, as the picture file holds them.
                pixels[static_cast<std::size_t>(Gap + y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(left + x)] = pictures[i].At(x, ScreenSize.y - 1 - y);
            }
        }
    }
    return {width, height, std::move(pixels)};
}

void MakePictures(const std::filesystem::path& output) {
    Harness engine(
        {.registerTypes = Game::RegisterTypes,
         .firstScene = Game::FirstScene,
         .preferences = fmt::format(R"({{"{}": {}}})", Vantoru::GameGraphics::QualityManager::QualityFileName,
                                    static_cast<int>(Quality)),
         .screenSize = ScreenSize});
    Expect(engine.RunUntil([] { return AppCores::AppCore::AppInitialized().Value() && !Shown<AppCores::AppLoader>(); },
                           40),
           "the start");
    if (QualitySettings::Current().Names().at(static_cast<std::size_t>(QualitySettings::Current().Level())) !=
        EnumName(Quality)) {
        throw std::runtime_error("the game is not drawn at the quality that the caption names");
    }
    Expect(engine.RunUntil([] { return Settled(Shown<Gui::LobbyScreen>()); }, 5), "the lobby");
    engine.Seconds(0.6);
    Bitmap lobby = engine.Capture();

    std::optional<Bitmap> round;
    std::optional<Bitmap> victory;
    for (int played = 1; played <= Rounds || !victory; ++played) {
        if (played > 3 * Rounds) {
            throw std::runtime_error("the scripted player won no round");
        }
        PlayRound(engine, round, victory, played == Rounds);
    }
    if (!round) {
        throw std::runtime_error("the last round ended before it was shown");
    }

    engine.Tap("LobbyScreen/Skins");
    Expect(engine.RunUntil([] { return Settled(Shown<Gui::CollectionScreen>()); }, 5), "the skins");
    // What the wins paid for.
    engine.Tap("CollectionScreen/Content/Buy");
    engine.Seconds(RouletteSeconds);
    Bitmap skins = engine.Capture();

    Side({std::move(lobby), std::move(*round), std::move(*victory), std::move(skins)}).SavePng(output);
    for (const std::string& error : engine.TakeErrors()) {
        throw std::runtime_error(error);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: {} OUTPUT.png\n", argv[0]);
        return 2;
    }
    try {
        MakePictures(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The pictures were not made: {}\n", error.what());
        return 1;
    }
    return 0;
}
