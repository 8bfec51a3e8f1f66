#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// An SDL window with its OpenGL ES 3.0 context. SDL's video subsystem must outlive it.
class GlWindow {
public:
    /// `flags` are SDL_WINDOW_… values. Throws `std::runtime_error` with a line for the player.
    GlWindow(const std::string& title, glm::ivec2 size, std::uint32_t flags);

    SDL_Window* Native() const { return _window.get(); }
    void MakeContextCurrent() const;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Engine
