#pragma once

#include <chrono>
#include <string>

namespace Engine {

enum class DeviceKind { Desktop, Android, IOS };

/// What the machine and its operating system can tell and do.
class Device {
public:
    static constexpr int StrongestVibration = 255;

    virtual ~Device() = default;

    virtual DeviceKind Kind() const = 0;
    /// Since the system booted, sleep included.
    virtual std::chrono::milliseconds Uptime() const = 0;
    /// Up to 20 where drawing is done in software, above 20 and up to 100 with a GPU, and 0 when the device cannot
    /// be scored. Takes some hundredths of a second.
    virtual float BenchmarkScore() = 0;

    /// `amplitude` goes up to `StrongestVibration`. Without a motor nothing happens.
    virtual void Vibrate(std::chrono::milliseconds duration, int amplitude) = 0;
    /// Hands the address to the system's browser or store.
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Engine
