/*
 * Keeps the quit request and the frame rate limit in one State obtained from RunState; these
 * functions only store and report the values, and acting on them is left to callers.
 */
#include "engine/core/Application.h"

#include "engine/core/RunState.h"

namespace Engine::Application {

namespace {

struct State {
    bool quitRequested = false;
    int targetFrameRate = 60;
};

} // namespace

void Quit() {
    RunState<State>().quitRequested = true;
}

bool QuitRequested() {
    return RunState<State>().quitRequested;
}

int TargetFrameRate() {
    return RunState<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    RunState<State>().targetFrameRate = framesPerSecond;
}

} // namespace Engine::Application
