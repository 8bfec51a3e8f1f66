#pragma once

#include <queue>

namespace Tarnwick::Common::Extensions::QueueExtension {

/// From the front to the back. A queue shows only its ends, so this empties a copy.
template <class T, class Action>
void ForEach(std::queue<T> queue, Action action) {
    for (; !queue.empty(); queue.pop()) {
        action(queue.front());
    }
}

} // namespace Tarnwick::Common::Extensions::QueueExtension
