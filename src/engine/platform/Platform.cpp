/*
 * Keeps the address of the current platform in the run's state. `MakeCurrent` has to come first,
 * since `Current` throws instead of returning nothing.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Errors.h"
#include "engine/core/RunState.h"

namespace Engine {

namespace {

struct CurrentPlatform {
    Platform* platform = nullptr;
};

} // namespace

Platform& Platform::Current() {
    Platform* platform = RunState<CurrentPlatform>().platform;
    if (!platform) {
        throw InvalidOperationError("No engine is running");
    }
    return *platform;
}

void Platform::MakeCurrent() {
    // Only the address is kept, so the platform must stay where it is.
    RunState<CurrentPlatform>().platform = this;
}

} // namespace Engine
