#pragma once

namespace Engine::Application {

/// The `dev` and `sanitize` presets.
inline constexpr bool IsDevelopmentBuild = CORVANE_DEVELOPMENT;

/// Ends the run after this frame.
void Quit();
bool QuitRequested();

/// Frames per second at most; 0 for no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Engine::Application
