/*
 * Drains SDL's event queue on each poll and turns the events it knows into engine events, in the
 * order they came, dropping the rest. Mouse and finger positions both become shares of the window
 * and pass through its `WindowToScreen`, so either kind arrives in screen coordinates. The finger
 * table is the only state that changes between polls, and it gives each finger a small number that
 * holds from press to release.
 */
#include "engine/platform/sdl/WindowEvents.h"

#include "engine/platform/sdl/WindowDisplay.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {

std::optional<PlatformEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    // A held key gives one event, not a stream of them.
    if (event.repeat != 0) {
        return std::nullopt;
    }
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    default: return std::nullopt;
    }
}

std::optional<PlatformEvent> TranslateWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return ApplicationEvent::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED: return ApplicationEvent::Paused;
    // Coming back from the background can raise more than one of these, so `Resumed` may arrive
    // twice in a row.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return ApplicationEvent::Resumed;
    default: return std::nullopt;
    }
}

} // namespace

WindowEvents::WindowEvents(const WindowDisplay& window) : _window(window) {
    // Each would make one touch or click arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The back button then arrives as `SDLK_AC_BACK`, which `TranslateKey` turns into Escape,
    // instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_StopTextInput();
}

std::vector<PlatformEvent> WindowEvents::Poll() {
    std::vector<PlatformEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (const std::optional<PlatformEvent> translated = Translate(event)) {
            events.push_back(*translated);
        }
    }
    return events;
}

std::optional<PlatformEvent> WindowEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Press : PointerAction::Release, event.button.x,
                     event.button.y);
    case SDL_MOUSEMOTION: return Mouse(PointerAction::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return WheelInput{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return Finger(PointerAction::Press, event.tfinger);
    case SDL_FINGERMOTION: return Finger(PointerAction::Move, event.tfinger);
    case SDL_FINGERUP: return Finger(PointerAction::Release, event.tfinger);
    case SDL_KEYDOWN: return TranslateKey(event.key);
    case SDL_WINDOWEVENT: return TranslateWindowChange(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return ApplicationEvent::Paused;
    case SDL_APP_DIDENTERFOREGROUND: return ApplicationEvent::Resumed;
    case SDL_QUIT: return ApplicationEvent::QuitRequested;
    default: return std::nullopt;
    }
}

PointerInput WindowEvents::Mouse(PointerAction action, int x, int y) const {
    constexpr float PixelCentre = 0.5F;
    // Aims at the middle of the pixel: in a window 100 wide, x = 0 gives 0.005 and x = 99 gives
    // 0.995.
    return {action, _window.WindowToScreen((Vec2(x, y) + PixelCentre) / _window.WindowSize())};
}

PointerInput WindowEvents::Finger(PointerAction action, const SDL_TouchFingerEvent& touch) {
    // A known finger keeps its slot, and a new one takes the first empty slot. When fingers hold 0
    // and 1 and the first lifts, the next to land gets 0 while the other stays 1.
    auto slot = std::ranges::find(_fingers, std::optional(touch.fingerId));
    if (slot == _fingers.end()) {
        slot = std::ranges::find_if(_fingers, std::logical_not());
    }
    if (slot == _fingers.end()) {
        // Growing the vector invalidates `slot`, so it is taken anew from `emplace`.
        slot = _fingers.emplace(slot);
    }
    *slot = action == PointerAction::Release ? std::nullopt : std::optional(touch.fingerId);
    // A release empties its slot without erasing it, so it still reports the number of its press
    // and later fingers do not shift.
    return {action, _window.WindowToScreen({touch.x, touch.y}), static_cast<int>(slot - _fingers.begin())};
}

} // namespace Engine
