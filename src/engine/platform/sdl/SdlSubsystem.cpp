/*
 * Pairs each successful start with one stop; SDL counts them, so an extra stop could end another
 * holder's use.
 */
#include "engine/platform/sdl/SdlSubsystem.h"

#include <SDL.h>

namespace Engine {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : _flag(flag), _started(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (_started) {
        SDL_QuitSubSystem(_flag);
    }
}

} // namespace Engine
