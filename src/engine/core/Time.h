#pragma once

#include <cstdint>

namespace Engine {

/// Which clock something runs on: game time follows the time scale, real time does not.
enum class TimeMode { Game, Real };

/// All in seconds, and constant within a frame.
namespace Time {

inline constexpr float PhysicsStepLength = 0.02F;
/// A stall moves the game on by no more than this, which also caps the physics steps of one frame.
inline constexpr float LongestFrame = 0.1F;
/// Moments closer than this count as the same, so that 30 frames of 1/60 s make half a second.
inline constexpr double Tolerance = 1e-6;

/// Since the start of the run.
double Now(TimeMode mode = TimeMode::Game);
/// Length of this frame; during a physics step, of the step.
float Delta(TimeMode mode = TimeMode::Game);
/// The game-time frame length, averaged over the last few frames.
float SmoothDelta();
/// 1 during the first frame.
std::int64_t FrameCount();

/// Game seconds per real second; 0 pauses. Takes effect with the next frame.
float Scale();
void SetScale(float scale);

/// How far game time is past the last physics step, as a share of a step.
float PhysicsStepFraction();

/// For the frame loop: starts a frame that is `realSeconds` after the previous one.
void BeginFrame(double realSeconds);
/// For the frame loop: enters the next physics step that is due; false, and out of the steps, when none is.
bool NextPhysicsStep();

} // namespace Time

} // namespace Engine
