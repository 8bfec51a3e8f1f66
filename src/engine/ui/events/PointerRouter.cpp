/*
 * Feeds the frame's pointer events, in their order, to one gesture per held pointer, then sends
 * any wheel movement to the object under the pointer. A press starts the pointer's gesture, moves
 * reach it only while it is held, and any other action releases and removes it. The gestures
 * therefore have to outlive a single call.
 */
#include "engine/ui/events/PointerRouter.h"

#include "engine/core/OrderedMap.h"
#include "engine/core/RunState.h"
#include "engine/platform/Input.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/Gesture.h"

namespace Engine {

namespace {

/// By pointer.
struct HeldGestures : OrderedMap<int, Gesture> {};

// Looks no further than the pointer's next event: of Move, Move, Release the first move is
// dropped, and the second still arrives before the release.
bool IsSuperseded(const PointerInput& input, std::span<const PointerInput> later) {
    const auto next = std::ranges::find(later, input.pointer, &PointerInput::pointer);
    return input.action == PointerAction::Move && next != later.end() && next->action == PointerAction::Move;
}

void Route(const PointerInput& input) {
    HeldGestures& gestures = RunState<HeldGestures>();
    if (input.action == PointerAction::Press) {
        gestures[input.pointer].Press(input.position);
    } else if (Gesture* gesture = gestures.Find(input.pointer); gesture && input.action == PointerAction::Move) {
        gesture->Move(input.position);
    } else if (gesture) {
        gesture->Release(input.position);
        // Comes after the release, as `gesture` points into this map.
        gestures.Remove(input.pointer);
    }
}

void RouteWheel() {
    if (const Vec2 notches = Input::Wheel(); notches != Vec2(0)) {
        const Vec2 position = Input::PointerPosition();
        Dispatch::Send(Dispatch::Receiver<ScrollHandler>(Dispatch::ObjectAt(position)), &ScrollHandler::OnScroll,
                       {.position = position, .scroll = notches});
    }
}

} // namespace

void PointerRouter::RouteInput() {
    const std::span<const PointerInput> inputs = Input::PointerEvents();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (!IsSuperseded(inputs[i], inputs.subspan(i + 1))) {
            Route(inputs[i]);
        }
    }
    RouteWheel();
}

} // namespace Engine
