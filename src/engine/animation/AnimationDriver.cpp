#include "engine/animation/AnimationDriver.h"

#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"

#include <optional>
#include <vector>

namespace Engine {

namespace {

/// The enabled drivers in the order that they were enabled. One that is switched off leaves a hole, which the next
/// walk closes, so that neither switch searches.
struct Drivers {
    std::vector<AnimationDriver*> enabled;
    bool holes = false;
};

} // namespace

ENGINE_DESCRIBE(AnimationDriver, Behaviour, "Engine.AnimationDriver") {
    type.Field("realTime", &AnimationDriver::_realTime);
}

void AnimationDriver::AdvanceAll() {
    Drivers& drivers = RunState<Drivers>();
    // One that is enabled meanwhile waits for the next frame. The list may grow during the walk, so it goes by index.
    for (std::size_t i = 0, count = drivers.enabled.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        if (AnimationDriver* driver = drivers.enabled[i]) {
            Log::Guard([&] { driver->Advance(Time::Delta(driver->_realTime ? TimeMode::Real : TimeMode::Game)); },
                       *driver);
        }
    }
    if (std::exchange(drivers.holes, false)) {
        std::erase(drivers.enabled, nullptr);
        for (std::size_t i = 0; i < drivers.enabled.size(); ++i) {
            drivers.enabled[i]->_place = i;
        }
    }
}

void AnimationDriver::WhenEnabled() {
    std::vector<AnimationDriver*>& enabled = RunState<Drivers>().enabled;
    _place = enabled.size();
    enabled.push_back(this);
}

void AnimationDriver::WhenDisabled() {
    if (const std::optional<std::size_t> place = std::exchange(_place, std::nullopt)) {
        Drivers& drivers = RunState<Drivers>();
        drivers.enabled[*place] = nullptr;
        drivers.holes = true;
    }
}

} // namespace Engine
