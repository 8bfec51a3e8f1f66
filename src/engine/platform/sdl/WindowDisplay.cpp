/*
 * Opens a resizable portrait window and serves it as a display. Video starts first, with drivers
 * that can show a window; then the window is fitted to the desktop, and its drawable size at that
 * moment becomes the lasting screen size. Later resizes change only the drawable, so positions in
 * the window are mapped back to the screen.
 */
#include "engine/platform/sdl/WindowDisplay.h"

#include "engine/content/Content.h"
#include "engine/core/Errors.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

constexpr glm::ivec2 Aspect{9, 16};
constexpr float ShareOfDesktop = 0.92F;
constexpr float UsualDpi = 96;
constexpr int IconSize = 128;

bool CanShowAWindow(std::string_view driver) {
    if (driver == "wayland") {
        // With nowhere to look for a compositor, its library complains on stderr.
        return SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
    }
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// Left to itself, SDL falls back without a word to a driver that shows nothing. One that the player names still wins.
SdlSubsystem StartVideo() {
    std::vector<std::string_view> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        if (CanShowAWindow(SDL_GetVideoDriver(i))) {
            drivers.emplace_back(SDL_GetVideoDriver(i));
        }
    }
    // SDL tries the listed drivers in order. A hint of normal priority does not replace one from
    // the environment, which is how the player's choice wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, fmt::to_string(fmt::join(drivers, ",")).c_str());
    return SdlSubsystem(SDL_INIT_VIDEO);
}

GlWindow OpenWindow(const SdlSubsystem& video, const std::string& title) {
    SDL_Rect desktop{};
    // The bounds can be asked for only once video runs, so the order of the two checks matters.
    if (!video.Started() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {title, FitPortraitWindow({desktop.w, desktop.h}), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

} // namespace

glm::ivec2 FitPortraitWindow(glm::ivec2 desktop) {
    // Integer division counts whole steps of 9 by 16, which keeps the ratio exact. A desktop of
    // 1920x1080 shrinks to 1766x993, which holds 196 and 62 steps; the smaller count gives
    // 558x992.
    const glm::ivec2 steps = glm::ivec2(Vec2(desktop) * ShareOfDesktop) / Aspect;
    // At least one step, so a tiny desktop still gets a window of 9x16.
    return Aspect * std::max(1, std::min(steps.x, steps.y));
}

WindowDisplay::WindowDisplay(const std::string& title)
    : _video(StartVideo()), _window(OpenWindow(_video, title)), _screenSize(DrawableSize()) {}

glm::ivec2 WindowDisplay::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.Native(), &size.x, &size.y);
    return size;
}

float WindowDisplay::Dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.Native()), &dpi, nullptr, nullptr);
    // Where SDL reports no density, the value stays 0 and the usual one stands in.
    return dpi > 0 ? dpi : UsualDpi;
}

bool WindowDisplay::IsVisible() const {
    // A window merely covered by others still counts as visible.
    return (SDL_GetWindowFlags(_window.Native()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void WindowDisplay::Present() {
    SDL_GL_SwapWindow(_window.Native());
}

void WindowDisplay::SetVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void WindowDisplay::SetIcon(const std::string& path) {
    const std::string svg = Content::ReadFile(path);
    // The stream reads straight from `svg` without a copy, so the string is declared first and
    // outlives it.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(
        file ? IMG_LoadSizedSVG_RW(file.get(), IconSize, IconSize) : nullptr, SDL_FreeSurface);
    // A stream that failed to open also ends here, since it leaves the icon null.
    if (!icon) {
        throw ContentError(fmt::format("{}: expected an SVG image", path));
    }
    // SDL makes its own copy, so the surface can be freed on return.
    SDL_SetWindowIcon(_window.Native(), icon.get());
}

Vec2 WindowDisplay::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.Native(), &size.x, &size.y);
    return size;
}

Vec2 WindowDisplay::WindowToScreen(Vec2 share) const {
    // `share` is a fraction of the window counted from the top left, while the drawable counts
    // from the bottom. In a drawable of 1000x2000, (0.5, 0.25) becomes (500, 1500) before the bars
    // are taken into account.
    return DrawableToScreen(Vec2(share.x, 1 - share.y) * Vec2(DrawableSize()));
}

} // namespace Engine
