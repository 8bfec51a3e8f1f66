#pragma once

#include "engine/core/Random.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Extensions::IntExtension {

/// Calls `action(i)` for i from 0 to `count` - 1.
template <class Action>
void Every(int count, Action action) {
    for (int i = 0; i < count; ++i) {
        action(i);
    }
}

/// From 0 to `max`, both included.
inline int RandomInRange(int max) {
    return Random::Range(-1, max) + 1;
}

} // namespace Tarnwick::Common::Extensions::IntExtension
