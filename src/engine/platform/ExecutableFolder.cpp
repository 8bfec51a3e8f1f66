/*
 * Asks SDL for the program's folder, frees its string, and falls back to the working directory.
 */
#include "engine/platform/ExecutableFolder.h"

#include <SDL.h>

#include <memory>

namespace Engine {

std::filesystem::path ExecutableFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
    return folder ? folder.get() : ".";
}

} // namespace Engine
