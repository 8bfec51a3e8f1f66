/*
 * Carries out destructions, now or when Flush runs; Flush demolishes the pending objects first,
 * then frees the buried ones.
 */
#include "engine/core/Lifetime.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

#include <utility>

namespace Engine {

void Destroy(Handle<Object> object) {
    if (object) {
        Lifetime::Current().Schedule(object);
    }
}

void DestroyImmediate(Handle<Object> object) {
    if (object) {
        Lifetime::Demolish(*object);
    }
}

Lifetime& Lifetime::Current() {
    return RunState<Lifetime>();
}

void Lifetime::Flush() {
    // Loops because callbacks and destructors may queue more; each list is swapped out first, so
    // additions never disturb the walk.
    while (!_pending.empty() || !_buried.empty()) {
        for (const Handle<Object> object : std::exchange(_pending, {})) {
            Log::Guard([&] { DestroyImmediate(object); });
        }
        std::exchange(_buried, {}).clear();
    }
}

} // namespace Engine
