#pragma once

#include "engine/async/StreamAwaiter.h"

/// What tasks and routines wait for: `co_await Wait::Seconds(0.3)`. They resume after the frame's timers, unless
/// said otherwise.
namespace Engine::Wait {

Observable<> NextFrame();

/// At least until the next frame.
Observable<> Seconds(double seconds, TimeMode mode = TimeMode::Game);

/// Resumes after this frame has been drawn.
Observable<> EndOfFrame();

/// Resumes at the end of the next physics step.
Observable<> NextPhysicsStep();

} // namespace Engine::Wait
