#pragma once

#include "engine/platform/Platform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// One run of the engine, from construction to destruction. A process has one at a time, and any number in a row.
class Runtime {
public:
    /// The engine's own types are registered; the game adds its own to `TypeRegistry::Current()` before `Start`.
    Runtime(Platform& platform, std::vector<std::filesystem::path> contentFolders, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Quits in order: announces it, destroys the scene, and saves the preferences.
    ~Runtime();

    /// Loads the first scene, if one is named, between the load hooks. Throws `ContentError`.
    void Start(const std::string& firstScene);

    /// Runs frames at the target rate until `Application::Quit`.
    void Run();

    /// One frame, as long as the clock has moved since the last. While the application is paused (minimised, or in
    /// a phone's background) it only takes the platform's events.
    void Frame();

private:
    void WaitForNextFrame();

    Platform& _platform;
    double _frameStart;
    /// When the next frame is due; it does not drift with the oversleep of each wait.
    double _nextFrame;
    bool _paused = false;
};

} // namespace Engine
