/*
 * Calls one callback on the listed components in order and closes the gaps in the same walk.
 * `List` appends newcomers, `Run` sorts them in, and `Visit` makes the call and decides who stays.
 */
#include "engine/scene/CallbackList.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void CallbackList::List(Component& component) {
    component._listed.Set(_callback, true);
    _entries.push_back({component._order, component});
}

void CallbackList::Run() {
    // Only the tail is new, so it is sorted alone and then merged into the part already in order.
    const auto added = _entries.begin() + static_cast<std::ptrdiff_t>(_sortedCount);
    if (added != _entries.end()) {
        std::ranges::sort(added, _entries.end(), {}, &Entry::order);
        std::ranges::inplace_merge(_entries, added, {}, &Entry::order);
    }

    const std::size_t count = _entries.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since a callback may list further components and so move the entries in memory.
        const Entry entry = _entries[i];
        if (Component* component = entry.component.Get(); component && Visit(*component)) {
            _entries[kept++] = entry;
        }
    }
    // Entries added during the walk lie behind `count` and survive. With 5 entries of which 3 are
    // kept, indices 3 and 4 go, and the newcomers start at 3.
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(kept),
                   _entries.begin() + static_cast<std::ptrdiff_t>(count));
    _sortedCount = kept;
}

bool CallbackList::Visit(Component& component) const {
    const bool once = _callback == Callback::FirstFrame;
    const bool stays = component._running && !once;
    component._listed.Set(_callback, stays);
    // The other lists pass over a component until its `FirstFrame` has run. Clearing the flag
    // before the call keeps it from being called twice, even if it throws.
    if (component._running && component._firstFramePending == once) {
        component._firstFramePending = false;
        Log::Guard([&] { (component.*_method)(); }, component);
    }
    return stays;
}

} // namespace Engine
