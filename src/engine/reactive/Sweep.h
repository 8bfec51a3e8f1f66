#pragma once

#include <vector>

namespace Engine::Detail {

/// Call before appending: drops the ended items instead of growing the list. Ending a subscription thus needs no
/// link back to the lists that hold it, appending stays constant-time on average, and a list stays proportional to
/// the most that were ever live in it at once.
template <class T, class HasEnded>
void SweepIfFull(std::vector<T>& items, HasEnded hasEnded) {
    if (items.size() == items.capacity()) {
        std::erase_if(items, hasEnded);
        items.reserve(2 * items.size() + 2);
    }
}

} // namespace Engine::Detail
