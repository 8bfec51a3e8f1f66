#pragma once

#include "engine/core/Rect.h"

namespace Engine {

/// Where the picture goes. Sizes are pixels; positions start at the bottom left.
class Display {
public:
    virtual ~Display() = default;

    /// The size that the game sees. It stays as it started, whatever happens to the window.
    virtual glm::ivec2 ScreenSize() const = 0;
    /// The size of the default framebuffer now.
    virtual glm::ivec2 DrawableSize() const = 0;
    /// Screen pixels per inch.
    virtual float Dpi() const = 0;
    /// The part of the screen that notches and rounded corners leave free.
    virtual Rect SafeArea() const = 0;
    /// Whether anyone can see it now; if not, frames are drawn only for captures.
    virtual bool IsVisible() const = 0;

    /// Readies the OpenGL ES 3.0 context, which lasts as long as the display. The default framebuffer has a depth
    /// buffer and no multisampling. Throws `std::runtime_error` when there is no such context to be had.
    virtual void MakeContextCurrent() = 0;
    virtual void Present() = 0;
    virtual void SetVerticalSync(bool on) = 0;

    /// Where the screen shows in the drawable, in whole pixels: centred and as large as fits, with bars around it.
    Rect Letterbox() const;
    /// The screen position that shows at a position of the drawable; beyond the screen's edges on the bars.
    Vec2 DrawableToScreen(Vec2 position) const;
};

} // namespace Engine
