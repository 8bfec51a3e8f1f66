#pragma once

#include "engine/platform/EventSource.h"

#include <cstdint>
#include <optional>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace Engine {

class WindowDisplay;

/// SDL's events in the engine's terms. Closing the window, SIGINT and SIGTERM all arrive as a request to quit.
class WindowEvents final : public EventSource {
public:
    explicit WindowEvents(const WindowDisplay& window);

    std::vector<PlatformEvent> Poll() override;

private:
    std::optional<PlatformEvent> Translate(const SDL_Event& event);
    PointerInput Mouse(PointerAction action, int x, int y) const;
    PointerInput Finger(PointerAction action, const SDL_TouchFingerEvent& touch);

    const WindowDisplay& _window;
    /// SDL's identifier of the finger behind each pointer number.
    std::vector<std::optional<std::int64_t>> _fingers;
};

} // namespace Engine
