/*
 * Opens an SDL window together with an OpenGL ES 3.0 context for it, and throws unless both
 * succeed. The window is declared before the context, so the context is deleted first, while its
 * window still exists.
 */
#include "engine/platform/sdl/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

namespace {

constexpr int ColorChannelBits = 8;
constexpr int DepthBits = 24;

SDL_Window* CreateWindow(const std::string& title, glm::ivec2 size, std::uint32_t flags) {
    // SDL applies these attributes when it creates the window and the context, so setting them
    // later would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, ColorChannelBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_OPENGL);
}

} // namespace

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, std::uint32_t flags)
    : _window(CreateWindow(title, size, flags), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Without a window the context is null too, so one check covers both failures.
    if (!_context) {
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
    }
}

void GlWindow::MakeContextCurrent() const {
    SDL_GL_MakeCurrent(_window.get(), _context.get());
}

} // namespace Engine
