/*
 * Stands in for the device in tests: queries return plain fields that a test can change at any
 * time, and requests are appended to lists in call order.
 */
#pragma once

#include "engine/platform/services/Device.h"

#include <vector>

namespace Testing {

/// A device that answers what the test sets and notes what the game asks of it.
struct FakeDevice final : Engine::Device {
    struct Vibration {
        int milliseconds = 0;
        int amplitude = 0;

        bool operator==(const Vibration&) const = default;
    };

    Engine::DeviceKind Kind() const override { return kind; }
    std::chrono::milliseconds Uptime() const override { return uptime; }
    float BenchmarkScore() override { return score; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    // A call with 300 ms and amplitude 80 is kept as {300, 80}, comparable with ==.
    void Vibrate(std::chrono::milliseconds duration, int amplitude) override {
        vibrations.push_back({static_cast<int>(duration.count()), amplitude});
    }

    Engine::DeviceKind kind = Engine::DeviceKind::Desktop;
    // A fixed value: it does not advance with the harness's virtual clock.
    std::chrono::milliseconds uptime = std::chrono::hours(1);
    float score = 100;
    std::vector<Vibration> vibrations;
    std::vector<std::string> openedUrls;
};

} // namespace Testing
