#pragma once

#include "engine/core/Math.h"

// An event goes to the object under the pointer or, failing that, to its nearest ancestor that has an enabled
// component with the matching interface; there, every such component gets it. A gesture runs: down, potential drag,
// (begin drag, drag…, end drag), up, click.
namespace Engine {

enum class PointerButton { Primary, Secondary, Middle };

/// In screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    /// Since the pointer's previous event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel; positive is up and to the right.
    Vec2 scroll{0};
    PointerButton button = PointerButton::Primary;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then; and as soon as another object begins to drag, which also cancels the click.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Released over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// The held pointer has left the object that was pressed.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// It has come back.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}

protected:
    virtual ~PressHandler() = default;
};

class DragHandler {
public:
    /// At the press that may become a drag.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    /// The first `OnDrag` follows at once, with the same event.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    virtual ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    virtual ~ScrollHandler() = default;
};

} // namespace Engine
