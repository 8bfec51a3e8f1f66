/*
 * Declares the SDL device, which borrows its display and owns its motor.
 */
#pragma once

#include "engine/platform/services/Device.h"

#include <memory>

namespace Engine {

class Display;

class SdlDevice final : public Device {
public:
    explicit SdlDevice(Display& display);
    // Defined in the source file, where `Motor` is complete, as its `unique_ptr` needs for
    // deletion.
    ~SdlDevice() override;

    DeviceKind Kind() const override;
    std::chrono::milliseconds Uptime() const override;
    float BenchmarkScore() override;
    void Vibrate(std::chrono::milliseconds duration, int amplitude) override;
    void OpenUrl(const std::string& url) override;

private:
    class Motor;

    // Must outlive this object.
    Display& _display;
    /// Looked for at the first vibration.
    std::unique_ptr<Motor> _motor;
};

} // namespace Engine
