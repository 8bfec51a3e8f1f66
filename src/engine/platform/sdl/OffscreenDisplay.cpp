/*
 * Starts SDL's offscreen driver and a hidden window at the first call, then reuses them.
 */
#include "engine/platform/sdl/OffscreenDisplay.h"

#include <SDL.h>

namespace Engine {

void OffscreenDisplay::MakeContextCurrent() {
    if (!_window) {
        // SDL picks its driver when video starts, so the hint must come first.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        _video.emplace(SDL_INIT_VIDEO);
        _window.emplace("", _size, SDL_WINDOW_HIDDEN);
    }
    _window->MakeContextCurrent();
}

} // namespace Engine
