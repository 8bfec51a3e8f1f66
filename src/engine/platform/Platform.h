#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/Display.h"
#include "engine/platform/EventSource.h"

#include <filesystem>
#include <memory>

namespace Engine {

/// What the device offers. It outlives the run that uses it.
struct Platform {
    /// The platform of the running engine.
    static Platform& Current();
    void MakeCurrent();

    /// Where the player's data lies.
    std::filesystem::path dataFolder;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Display> display;
    std::unique_ptr<EventSource> events;
};

} // namespace Engine
