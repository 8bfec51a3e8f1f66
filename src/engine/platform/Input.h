#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <span>

namespace Engine {

/// `Escape` is a phone's back key too.
enum class Key { Escape, Space, Return };
ENGINE_ENUM(Key, Escape, Space, Return)

enum class PointerAction { Press, Move, Release };

/// What the mouse or a finger did. The mouse also moves while it is not held.
struct PointerInput {
    PointerAction action = PointerAction::Move;
    /// Screen pixels from the bottom left; a held pointer can leave the screen.
    Vec2 position;
    /// 0 for the mouse and the first finger.
    int pointer = 0;
};

/// What the player did since the last frame.
namespace Input {

/// In order. Each pointer's presses and releases alternate, beginning with a press.
std::span<const PointerInput> PointerEvents();
/// Where the last pointer event was, in this frame or before.
Vec2 PointerPosition();
/// Notches of the wheel; up and right are positive.
Vec2 Wheel();
/// True for the one frame in which the key went down.
bool WasPressed(Key key);

/// While off, a finger that lands beside a held one is ignored until it lifts. On at the start.
void SetMultiTouchEnabled(bool enabled);

// For the frame loop.

void BeginFrame();
void Add(const PointerInput& event);
void AddWheel(Vec2 notches);
void AddKeyPress(Key key);
void ReleaseHeldPointers();

} // namespace Input

} // namespace Engine
