/*
 * Answers questions about the device and carries out requests through SDL and the system clock.
 * The score is measured on the display given at construction, vibration goes through a motor made
 * at first use, and a URL must pass a scheme check before SDL opens it.
 */
#include "engine/platform/sdl/SdlDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/sdl/SdlSubsystem.h"
#include "engine/platform/services/DeviceScore.h"

#include <SDL.h>

#include <ctime>

namespace Engine {

namespace {

/// Without a scheme, the system's opener would take the text for a file or for one of its own options.
bool HasScheme(const std::string& url) {
    // The search fails first on an empty text, so `front` is not called on one. "://x" passes the
    // search but not the letter check.
    return url.find("://") != std::string::npos && SDL_isalpha(url.front());
}

} // namespace

class SdlDevice::Motor {
public:
    Motor() : _haptic(_haptics.Started() ? SDL_HapticOpen(0) : nullptr, SDL_HapticClose) {
        // A device that cannot rumble is closed again, and `Rumble` then does nothing.
        if (_haptic && SDL_HapticRumbleInit(_haptic.get()) != 0) {
            _haptic.reset();
        }
    }

    void Rumble(float strength, std::chrono::milliseconds duration) const {
        if (_haptic) {
            SDL_HapticRumblePlay(_haptic.get(), strength, static_cast<Uint32>(duration.count()));
        }
    }

private:
    // Declared before the device, so that it starts before the device opens and stops after it
    // closes.
    SdlSubsystem _haptics{SDL_INIT_HAPTIC};
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> _haptic;
};

SdlDevice::SdlDevice(Display& display) : _display(display) {}

SdlDevice::~SdlDevice() = default;

DeviceKind SdlDevice::Kind() const {
    const std::string_view system = SDL_GetPlatform();
    if (system == "Android") {
        return DeviceKind::Android;
    }
    return system == "iOS" ? DeviceKind::IOS : DeviceKind::Desktop;
}

std::chrono::milliseconds SdlDevice::Uptime() const {
    using namespace std::chrono;
    // This clock also counts the time that the system spends suspended.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return duration_cast<milliseconds>(seconds(now.tv_sec) + nanoseconds(now.tv_nsec));
}

float SdlDevice::BenchmarkScore() {
    return MeasureDeviceScore(_display);
}

void SdlDevice::Vibrate(std::chrono::milliseconds duration, int amplitude) {
    // A negative duration must not reach the unsigned cast in `Rumble`, where -1 would become over
    // four billion milliseconds.
    if (duration.count() <= 0) {
        return;
    }
    // The motor is kept even if it found no device, so the search happens once.
    if (!_motor) {
        _motor = std::make_unique<Motor>();
    }
    _motor->Rumble(Math::Clamp01(static_cast<float>(amplitude) / StrongestVibration), duration);
}

void SdlDevice::OpenUrl(const std::string& url) {
    if (!HasScheme(url)) {
        Log::Error("Cannot open \"{}\": it is not a URL", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Cannot open \"{}\": {}", url, SDL_GetError());
    }
}

} // namespace Engine
