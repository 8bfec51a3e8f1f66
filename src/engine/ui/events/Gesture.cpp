/*
 * Turns the positions of one pointer into press, hover, drag and click events. `Press` fixes the
 * receivers, `Move` sends hover changes and drags, and `Release` ends the drag before the up and
 * the click. `Press` does not reset the hover and drag flags, so each press needs a new `Gesture`.
 */
#include "engine/ui/events/Gesture.h"

#include "engine/ui/events/Dispatch.h"

#include <utility>

namespace Engine {

void Gesture::Press(Vec2 position) {
    _event = {.position = position, .pressPosition = position};
    const Handle<SceneObject> hit = Dispatch::ObjectAt(position);
    _pressed = Dispatch::Receiver<PressHandler>(hit);
    _dragged = Dispatch::Receiver<DragHandler>(hit);
    Dispatch::Send(_pressed, &PressHandler::OnPointerDown, _event);
    Dispatch::Send(_dragged, &DragHandler::OnPotentialDrag, _event);
}

void Gesture::Move(Vec2 position) {
    if (position == _event.position) {
        return;
    }
    _event.delta = position - std::exchange(_event.position, position);
    TrackHover();
    // From (100, 100) to (106, 108) is exactly 10 pixels, which is enough to begin.
    if (!_dragging && _dragged && glm::distance(position, _event.pressPosition) >= DragThreshold) {
        BeginDrag();
    }
    if (_dragging) {
        Dispatch::Send(_dragged, &DragHandler::OnDrag, _event);
    }
}

void Gesture::Release(Vec2 position) {
    Move(position);
    _event.delta = {};
    // `Move` returns early for an unchanged position, yet what lies under the pointer may have
    // changed.
    TrackHover();
    if (_dragging) {
        Dispatch::Send(_dragged, &DragHandler::OnEndDrag, _event);
    }
    Dispatch::Send(_pressed, &PressHandler::OnPointerUp, _event);
    if (_overPressed) {
        Dispatch::Send(_pressed, &PressHandler::OnPointerClick, _event);
    }
}

void Gesture::TrackHover() {
    const bool over = _pressed && Dispatch::Receiver<PressHandler>(Dispatch::ObjectAt(_event.position)) == _pressed;
    if (std::exchange(_overPressed, over) != over) {
        Dispatch::Send(_pressed, over ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, _event);
    }
}

void Gesture::BeginDrag() {
    _dragging = true;
    if (_pressed != _dragged) {
        // Emptying `_pressed` makes the later up and click go nowhere.
        Dispatch::Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
    }
    Dispatch::Send(_dragged, &DragHandler::OnBeginDrag, _event);
}

} // namespace Engine
