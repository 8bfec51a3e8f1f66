/*
 * Keeps the run's clocks in one shared state that the getters read. `BeginFrame` adds the frame to
 * them, then `NextPhysicsStep` takes the game time off again one step at a time. It has to be
 * called until it returns false, because that last call also switches `Delta` back from the step
 * length to the frame length.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"
#include "engine/core/RunState.h"

#include <algorithm>

namespace Engine::Time {

namespace {

struct FrameTime {
    double game = 0;
    double real = 0;
    /// Game time that no physics step has covered yet.
    double unstepped = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
};

FrameTime& State() {
    return RunState<FrameTime>();
}

} // namespace

double Now(TimeMode mode) {
    return mode == TimeMode::Game ? State().game : State().real;
}

float Delta(TimeMode mode) {
    const FrameTime& time = State();
    if (time.inPhysicsStep) {
        return PhysicsStepLength;
    }
    return mode == TimeMode::Game ? time.gameDelta : time.realDelta;
}

float SmoothDelta() {
    return State().smoothDelta;
}

std::int64_t FrameCount() {
    return State().frame;
}

float Scale() {
    return State().scale;
}

void SetScale(float scale) {
    State().scale = std::max(scale, 0.0F);
}

float PhysicsStepFraction() {
    // The clamp is needed at both ends: the tolerance can leave `unstepped` a hair below 0, and
    // before the frame's steps are taken it may exceed a whole step. With 0.005 s left over the
    // result is 0.25.
    return Math::Clamp01(static_cast<float>(State().unstepped) / PhysicsStepLength);
}

void BeginFrame(double realSeconds) {
    constexpr float Smoothing = 0.2F;
    FrameTime& time = State();
    // The cap comes before the scale: a stall of 0.5 s at scale 2 adds 0.2 game seconds, while
    // real time still gets the full 0.5.
    const double gameSeconds = std::min<double>(realSeconds, LongestFrame) * time.scale;
    time.real += realSeconds;
    time.game += gameSeconds;
    time.unstepped += gameSeconds;
    time.realDelta = static_cast<float>(realSeconds);
    time.gameDelta = static_cast<float>(gameSeconds);
    // The first frame has nothing to blend with. Later ones go a fifth of the way: 0.02 followed
    // by a frame of 0.03 gives 0.022.
    time.smoothDelta = time.frame == 0 ? time.gameDelta : Math::Lerp(time.smoothDelta, time.gameDelta, Smoothing);
    ++time.frame;
}

bool NextPhysicsStep() {
    FrameTime& time = State();
    time.inPhysicsStep = time.unstepped + Tolerance >= PhysicsStepLength;
    if (time.inPhysicsStep) {
        time.unstepped -= PhysicsStepLength;
    }
    return time.inPhysicsStep;
}

} // namespace Engine::Time
