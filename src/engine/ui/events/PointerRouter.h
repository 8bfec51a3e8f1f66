#pragma once

/// The UI's event system: turns the frame's input into calls of the handlers in PointerHandlers.h.
namespace Engine::PointerRouter {

/// For the frame loop. A pointer's successive moves within the frame count as one.
void RouteInput();

} // namespace Engine::PointerRouter
