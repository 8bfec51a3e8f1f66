/*
 * Checks the SDL window layer and the whole launch. The fixture opens a window on the offscreen
 * driver, feeds raw SDL events into the queue and compares the engine events that come out. The
 * launch tests instead run the game in a child process and judge it by its exit status and by what
 * it printed to stderr.
 */
#include "engine/Launch.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/sdl/WindowDisplay.h"
#include "engine/platform/sdl/WindowEvents.h"
#include "support/TemporaryFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

using namespace Engine;
using namespace Testing;
using namespace testing;
using enum PointerAction;

namespace {

// The override priority beats an SDL_VIDEODRIVER set in the environment. It has to be called
// before SDL starts its video part.
void UseVideoDriver(const char* name) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, name, SDL_HINT_OVERRIDE);
}

// Accepts positions less than one unit away. FieldsAre goes by the order of the members in
// PointerInput: action, position, pointer.
auto IsPointer(PointerAction action, Vec2 position, int pointer) {
    const auto near = Truly([position](Vec2 actual) { return glm::distance(actual, position) < 1; });
    return VariantWith<PointerInput>(FieldsAre(action, near, pointer));
}

TEST(WindowSize, IsPortraitAndFitsTheDesktop) {
    // Both results are exactly 9 by 16. Here the height is the limit: 44 * 9 = 396 and 44 * 16 =
    // 704. Below it is the width: 61 * 9 = 549 and 61 * 16 = 976.
    EXPECT_EQ(FitPortraitWindow({1366, 768}), glm::ivec2(396, 704));
    EXPECT_EQ(FitPortraitWindow({600, 2000}), glm::ivec2(549, 976));
}

class Window : public Test {
protected:
    // Runs before the first fixture object exists, and so before its window member opens.
    static void SetUpTestSuite() { UseVideoDriver("offscreen"); }

    // The first Poll discards what opening or resizing the window has queued, so the result stems
    // from `raw` alone.
    std::vector<PlatformEvent> Translate(std::vector<SDL_Event> raw) {
        events.Poll();
        SDL_PeepEvents(raw.data(), static_cast<int>(raw.size()), SDL_ADDEVENT, 0, 0);
        return events.Poll();
    }

    WindowDisplay window{"Test"};
    WindowEvents events{window};
    // Taken at construction, so it keeps the original size when a test resizes the window.
    const glm::ivec2 size = window.ScreenSize();
};

TEST_F(Window, ResizedKeepsItsScreenSizeAndMapsTheMouseThroughTheBars) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 4 * size.x, 2 * size.y);
    const auto click = [](Uint8 button, int x, int y) {
        return SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}};
    };

    EXPECT_EQ(window.ScreenSize(), size);
    // The picture grows by 2, the smaller of the two factors, to 2w by 2h. The remaining 2w of
    // width becomes a bar of w on either side.
    EXPECT_EQ(window.Letterbox(), Rect::FromCorners({size.x, 0}, {3 * size.x, 2 * size.y}));
    // The right button yields nothing. The left click lies 20 pixels into the picture, which is 10
    // on the screen, and 40 below the top, which is 20; the engine counts y from the bottom.
    EXPECT_THAT(Translate({click(SDL_BUTTON_RIGHT, 0, 0), click(SDL_BUTTON_LEFT, size.x + 20, 40)}),
                ElementsAre(IsPointer(Press, {10, size.y - 20}, 0)));
}

TEST_F(Window, FingersTakeTheLowestFreePointerNumber) {
    const auto touch = [](Uint32 type, SDL_FingerID finger) {
        return SDL_Event{.tfinger = {.type = type, .fingerId = finger, .x = 1, .y = 1}};
    };
    // SDL gives finger positions as fractions from the top left, so (1, 1) is the lower right
    // corner.
    const Vec2 corner(size.x, 0);

    // Finger 70 gets number 0 and 80 gets 1. Lifting 70 frees 0 while 80 keeps its own, and 90
    // then takes 0.
    EXPECT_THAT(Translate({touch(SDL_FINGERDOWN, 70), touch(SDL_FINGERDOWN, 80), touch(SDL_FINGERUP, 70),
                           touch(SDL_FINGERMOTION, 80), touch(SDL_FINGERDOWN, 90)}),
                ElementsAre(IsPointer(Press, corner, 0), IsPointer(Press, corner, 1), IsPointer(Release, corner, 0),
                            IsPointer(Move, corner, 1), IsPointer(Press, corner, 0)));
}

TEST_F(Window, TheBackKeyIsEscapeAndAHeldKeyDoesNotRepeat) {
    const auto key = [](SDL_Keycode code, Uint8 repeat) {
        return SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
    };
    // The third event is a repeat and is dropped. The template argument is written Engine::Key
    // because gmock has a matcher named Key.
    EXPECT_THAT(Translate({key(SDLK_AC_BACK, 0), key(SDLK_ESCAPE, 0), key(SDLK_ESCAPE, 1)}),
                ElementsAre(VariantWith<Engine::Key>(Key::Escape), VariantWith<Engine::Key>(Key::Escape)));
}

/// Launches in a process of its own, which must end with `status` having printed `printed`.
void ExpectLaunch(const char* videoDriver, const std::string& scene, const std::function<void()>& atStart, int status,
                  const char* printed) {
    // This style starts the test program anew for the child, which then inherits neither threads
    // nor an SDL already set up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto launch = [&] {
        const TemporaryFolder home;
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
        // Without these variables a null `videoDriver` truly finds no display, and SDL stays free
        // to handle signals.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "SDL_NO_SIGNAL_HANDLERS"}) {
            unsetenv(name);
        }
        // SIGINT may be inherited as ignored, and SDL installs its handler only over the default
        // one.
        std::signal(SIGINT, SIG_DFL);
        if (videoDriver) {
            UseVideoDriver(videoDriver);
        }
        const int result = Launch({.organisation = "Studio",
                                   .name = "Game",
                                   .icon = "sprites/app-icon.svg",
                                   .firstScene = scene,
                                   .registerTypes = [&](TypeRegistry&) { atStart(); }});
        // EXPECT_EXIT sees just the child's stderr, so the saved file is printed there, before
        // `home` deletes it.
        std::cerr << home.Read("Studio/Game/preferences.json");
        return result;
    };
    EXPECT_EXIT(std::_Exit(launch()), ExitedWithCode(status), printed);
}

class LaunchDeathTest : public TestWithParam<int> {};

TEST_P(LaunchDeathTest, ASignalQuitsInOrderWithTheDataSaved) {
    // Passed as `atStart`, this runs while types are registered, so the signal arrives during the
    // launch itself. The exit status must still be 0 and the value on disk.
    const auto interrupt = [] {
        Preferences::Current().SetInt("coins", 7);
        std::raise(GetParam());
    };
    ExpectLaunch("offscreen", "", interrupt, 0, R"("coins": 7)");
}
INSTANTIATE_TEST_SUITE_P(Signals, LaunchDeathTest, Values(SIGINT, SIGTERM));

TEST(LaunchFailureDeathTest, IsToldInOneLine) {
    // The anchors cover the whole output: one line, with no preferences printed after it. The last
    // case has no leading anchor and so allows output ahead of its line.
    ExpectLaunch(nullptr, "", [] {}, 1, "^Game cannot run: there is no display[^\n]*\n$");
    ExpectLaunch("dummy", "", [] {}, 1, "^Game cannot run: OpenGL ES 3.0 is not available[^\n]*\n$");
    ExpectLaunch("offscreen", "Nowhere", [] {}, 1, "Game cannot run: [^\n]*scenes/Nowhere.json[^\n]*\n$");
}

} // namespace
