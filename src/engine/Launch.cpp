/*
 * Turns launch settings into a running game. Play builds the SDL platform, hands it to a Runtime,
 * adds the game's types, starts the first scene and runs frames until the game quits. Launch keeps
 * all of that inside one call, so that it is torn down before SDL itself, and turns an exception
 * into a line on stderr and a failing status.
 */
#include "engine/Launch.h"

#include "engine/Runtime.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/sdl/SdlDevice.h"
#include "engine/platform/sdl/SdlMixer.h"
#include "engine/platform/sdl/WindowDisplay.h"
#include "engine/platform/sdl/WindowEvents.h"
#include "engine/platform/services/AnalyticsFile.h"
#include "engine/platform/services/CurlHttp.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace Engine {

namespace {

/// Takes over a path that SDL has allocated.
std::filesystem::path AdoptFolder(char* path, std::string_view purpose) {
    // Frees the path on the throw as well as on the return, where the result is copied out first.
    const std::unique_ptr<char, void (*)(void*)> owner(path, SDL_free);
    if (!path) {
        throw std::runtime_error(fmt::format("there is no folder for {} ({})", purpose, SDL_GetError()));
    }
    return path;
}

std::vector<std::filesystem::path> ContentFolders(std::string name) {
    // Only the shared folder uses the lowered name: "Pond" looks in "../share/pond/content".
    std::ranges::transform(name, name.begin(), [](char letter) { return static_cast<char>(SDL_tolower(letter)); });
    const std::filesystem::path programFolder = AdoptFolder(SDL_GetBasePath(), "the content");
    return {programFolder / "content", programFolder / "system", programFolder / ".." / "share" / name / "content"};
}

Platform MakePlatform(const LaunchSettings& settings, std::unique_ptr<WindowDisplay> window) {
    Platform platform;
    platform.applicationIdentifier = settings.identifier;
    platform.dataFolder =
        AdoptFolder(SDL_GetPrefPath(settings.organisation.c_str(), settings.name.c_str()), "the player's data");
    platform.clock = std::make_unique<SystemClock>();
    // Events and device take the window by reference, so they are made before the pointer is moved
    // into the platform. The move leaves the window itself in place.
    platform.events = std::make_unique<WindowEvents>(*window);
    platform.device = std::make_unique<SdlDevice>(*window);
    platform.display = std::move(window);
    platform.audio = std::make_unique<SdlMixer>();
    platform.http = std::make_unique<CurlHttp>();
    platform.analytics = std::make_unique<AnalyticsFile>(platform.dataFolder);
    return platform;
}

void Play(const LaunchSettings& settings) {
    SDL_SetHint(SDL_HINT_APP_NAME, settings.name.c_str());
    auto display = std::make_unique<WindowDisplay>(settings.name);
    WindowDisplay& window = *display;
    Platform platform = MakePlatform(settings, std::move(display));

    // Declared after the platform it refers to, so it is destroyed first.
    Runtime runtime(platform, ContentFolders(settings.name), std::random_device()());
    // The icon is a content path, and the Runtime's constructor has just set the content folders.
    window.SetIcon(settings.icon);
    if (settings.registerTypes) {
        // After the engine's own types and before Start, whose load hooks come from this registry.
        settings.registerTypes(TypeRegistry::Current());
    }
    runtime.Start(settings.firstScene);
    runtime.Run();
}

} // namespace

int Launch(const LaunchSettings& settings) {
    int status = EXIT_SUCCESS;
    try {
        Play(settings);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run: {}\n", settings.name, error.what());
        status = EXIT_FAILURE;
    }
    SDL_Quit();
    return status;
}

} // namespace Engine
