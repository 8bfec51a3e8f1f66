#pragma once

#include "engine/platform/Input.h"

#include <variant>
#include <vector>

namespace Engine {

struct WheelInput {
    Vec2 notches;
};

enum class ApplicationEvent { FocusLost, Paused, Resumed, QuitRequested };

/// A `Key` stands for its going down.
using PlatformEvent = std::variant<PointerInput, WheelInput, Key, ApplicationEvent>;

/// Where the player's and the system's events come from.
class EventSource {
public:
    virtual ~EventSource() = default;

    /// Those since the last call, in order.
    virtual std::vector<PlatformEvent> Poll() = 0;
};

} // namespace Engine
