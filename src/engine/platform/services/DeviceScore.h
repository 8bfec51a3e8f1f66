#pragma once

#include <string_view>

namespace Engine {

class Display;

/// The score of `Device::BenchmarkScore`, for this processor and the display's renderer.
float MeasureDeviceScore(Display& display);

/// `renderer` is the name that OpenGL gives.
float DeviceScore(std::string_view renderer, double transformsPerSecond);

} // namespace Engine
