#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/sdl/GlWindow.h"
#include "engine/platform/sdl/SdlSubsystem.h"

namespace Engine {

/// The largest 9:16 size that leaves some room around it, and for a title bar, on a desktop of that size.
glm::ivec2 FitPortraitWindow(glm::ivec2 desktop);

/// The game's window. Its size in pixels when it opens is the screen size.
class WindowDisplay final : public Display {
public:
    /// Throws `std::runtime_error` with a line for the player when there is no display or no OpenGL ES 3.0.
    explicit WindowDisplay(const std::string& title);

    glm::ivec2 ScreenSize() const override { return _screenSize; }
    glm::ivec2 DrawableSize() const override;
    float Dpi() const override;
    Rect SafeArea() const override { return Rect::FromCorners({}, _screenSize); }
    bool IsVisible() const override;

    void MakeContextCurrent() override { _window.MakeContextCurrent(); }
    void Present() override;
    void SetVerticalSync(bool on) override;

    /// Throws `ContentError` when the content file is not an SVG image.
    void SetIcon(const std::string& path);

    /// In the units of mouse events, which are larger than pixels on a high-DPI display.
    Vec2 WindowSize() const;
    /// `share` goes from (0, 0) at the window's top left to (1, 1) at its bottom right.
    Vec2 WindowToScreen(Vec2 share) const;

private:
    SdlSubsystem _video;
    GlWindow _window;
    glm::ivec2 _screenSize;
};

} // namespace Engine
