#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/Display.h"
#include "engine/platform/EventSource.h"
#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/AudioOutput.h"
#include "engine/platform/services/Device.h"
#include "engine/platform/services/Http.h"

#include <filesystem>
#include <memory>

namespace Engine {

/// What the device offers. It outlives the run that uses it.
struct Platform {
    /// The platform of the running engine.
    static Platform& Current();
    void MakeCurrent();

    /// The application's name in a store.
    std::string applicationIdentifier;
    /// Where the player's data lies.
    std::filesystem::path dataFolder;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Display> display;
    std::unique_ptr<EventSource> events;
    std::unique_ptr<Device> device;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<Http> http;
    std::unique_ptr<Analytics> analytics;
};

} // namespace Engine
