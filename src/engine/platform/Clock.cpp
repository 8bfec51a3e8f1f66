/*
 * Reads the steady clock as seconds in a double, and sleeps for what is left until a moment; one
 * already past means no wait.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <thread>

namespace Engine {

using Seconds = std::chrono::duration<double>;

double SystemClock::Now() const {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepUntil(double moment) {
    std::this_thread::sleep_for(Seconds(moment - Now()));
}

} // namespace Engine
