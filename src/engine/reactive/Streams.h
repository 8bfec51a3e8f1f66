#pragma once

#include "engine/reactive/Observable.h"

/// The streams that the frame loop drives. An exception that leaves one of their subscribers is logged.
namespace Engine::Streams {

/// Once a frame, after the components' `EachFrame`.
Observable<> EveryFrame();

/// Once a physics step, after the components' `PhysicsStep`.
Observable<> EveryPhysicsStep();

/// Once, `seconds` after the subscription and never in the same frame; then completes.
Observable<> Timer(double seconds, TimeMode mode = TimeMode::Game);

/// Every `seconds` from the subscription on, without drift and at most once a frame.
Observable<> Interval(double seconds, TimeMode mode = TimeMode::Game);

} // namespace Engine::Streams
