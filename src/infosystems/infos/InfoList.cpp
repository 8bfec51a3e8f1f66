/*
 * Keeps a doubly linked list whose nodes own their successor and refer weakly to their
 * predecessor, so neighbours form no ownership cycle.
 */
#include "infosystems/infos/InfoList.h"

#include "infosystems/infos/BaseInfoCore.h"

namespace Tarnwick::Common::InfoSystems::SystemImplementation {

InfoListCore::NodePtr InfoListCore::Append(Handle<InfoImplementation::BaseInfoCore<void>> info) {
    auto node = std::make_shared<Node>(Node{info, nullptr, _last, false});
    if (_last) {
        _last->next = node;
    } else {
        _first = node;
    }
    _last = node;
    ++_count;
    return node;
}

void InfoListCore::Remove(const NodePtr& node) {
    if (!node || node->removed) {
        return;
    }
    node->removed = true;
    // Null for the head of the list, in which case `_first` moves on instead.
    const NodePtr previous = node->previous.lock();
    (previous ? previous->next : _first) = node->next;
    if (node->next) {
        node->next->previous = previous;
    } else {
        _last = previous;
    }
    --_count;
}

// With A, B and C listed and both A and B removed, a walk standing on A is led to C; past the tail
// the result is null.
InfoListCore::NodePtr InfoListCore::Live(NodePtr node) {
    while (node && node->removed) {
        node = node->next;
    }
    return node;
}

} // namespace Tarnwick::Common::InfoSystems::SystemImplementation
