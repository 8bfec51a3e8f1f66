/*
 * Finds the two keys around a time by binary search, which needs rising key times, and blends
 * between them.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    // The first key later than the time, so a time exactly on a key starts that key's segment with
    // t = 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& from = *std::prev(next);
    if (next == _keys.end()) {
        return from.value;
    }

    // A cubic Hermite segment; with both slopes left out it is the straight line.
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    // Slopes are per unit of time; times span they become per segment, like rise. Without slopes
    // and with a rise of 4, both higher terms cancel and 4 * t remains.
    const float leaving = from.outSlope ? *from.outSlope * span : rise;
    const float arriving = next->inSlope ? *next->inSlope * span : rise;
    const float t = (time - from.time) / span;
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

} // namespace Engine
