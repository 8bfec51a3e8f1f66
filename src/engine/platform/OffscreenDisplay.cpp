#include "engine/platform/OffscreenDisplay.h"

#include <SDL.h>

namespace Engine {

void OffscreenDisplay::MakeContextCurrent() {
    if (!_window) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls this display's events, so a signal that SDL turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        _video.emplace(SDL_INIT_VIDEO);
        _window.emplace("", _size, SDL_WINDOW_HIDDEN);
    }
    _window->MakeContextCurrent();
}

} // namespace Engine
