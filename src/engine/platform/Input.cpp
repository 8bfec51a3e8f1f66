/*
 * Gathers pointer, wheel and key input in state that belongs to the run, and answers queries from
 * it. `BeginFrame` empties what counts for one frame, while the last position, the held pointers
 * and the multi-touch setting carry over. Pointer events first pass a filter that keeps presses
 * and releases paired.
 */
#include "engine/platform/Input.h"

#include "engine/core/RunState.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace Engine::Input {

namespace {

struct State {
    std::vector<PointerInput> pointerEvents;
    std::vector<Key> pressedKeys;
    Vec2 wheel;
    Vec2 position;
    /// Where each held pointer is.
    std::map<int, Vec2> held;
    bool multiTouch = true;
};

bool Counts(const PointerInput& event, const State& state) {
    // A held pointer may move or release, but a second press is dropped.
    if (state.held.contains(event.pointer)) {
        return event.action != PointerAction::Press;
    }
    if (event.action == PointerAction::Press) {
        return state.multiTouch || state.held.empty();
    }
    // Only pointer 0 may move without being held, and only while no other pointer is held.
    return event.action == PointerAction::Move && event.pointer == 0 && state.held.empty();
}

} // namespace

// The span views the live list, so it is good only until the list next changes.
std::span<const PointerInput> PointerEvents() {
    return RunState<State>().pointerEvents;
}

Vec2 PointerPosition() {
    return RunState<State>().position;
}

Vec2 Wheel() {
    return RunState<State>().wheel;
}

bool WasPressed(Key key) {
    return std::ranges::count(RunState<State>().pressedKeys, key) > 0;
}

void SetMultiTouchEnabled(bool enabled) {
    RunState<State>().multiTouch = enabled;
}

void BeginFrame() {
    auto& state = RunState<State>();
    state.pointerEvents.clear();
    state.pressedKeys.clear();
    state.wheel = {};
}

void Add(const PointerInput& event) {
    auto& state = RunState<State>();
    if (!Counts(event, state)) {
        return;
    }
    state.pointerEvents.push_back(event);
    state.position = event.position;
    if (event.action == PointerAction::Release) {
        state.held.erase(event.pointer);
    } else if (event.action == PointerAction::Press || state.held.contains(event.pointer)) {
        // A move without a press must not enter the map, or the press that follows would be
        // dropped as a second one.
        state.held[event.pointer] = event.position;
    }
}

void AddWheel(Vec2 notches) {
    RunState<State>().wheel += notches;
}

void AddKeyPress(Key key) {
    RunState<State>().pressedKeys.push_back(key);
}

void ReleaseHeldPointers() {
    auto& state = RunState<State>();
    // The map is emptied, so a real release that arrives later for one of these pointers is
    // dropped by `Counts`.
    for (const auto& [pointer, position] : std::exchange(state.held, {})) {
        state.pointerEvents.push_back({PointerAction::Release, position, pointer});
    }
}

} // namespace Engine::Input
