#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The running components that override one callback, in creation order. One that stops running leaves the list
/// during the next walk, so switching a component off and on costs no search.
class CallbackList {
public:
    using Method = void (Component::*)();

    CallbackList(Callback callback, Method method) : _callback(callback), _method(method) {}

    /// Lists the component if it is due this callback and is not listed yet.
    void Offer(Component& component) {
        const bool due =
            _callback == Callback::FirstFrame ? component._firstFramePending : component._overridden.Has(_callback);
        if (due && !component._listed.Has(_callback)) {
            List(component);
        }
    }

    /// Calls those that are listed now; one that is added meanwhile waits for the next walk.
    void Run();

    bool Empty() const { return _entries.empty(); }

private:
    struct Entry {
        std::uint64_t order = 0;
        Handle<Component> component;
    };

    void List(Component& component);
    /// False when the component is to leave the list.
    bool Visit(Component& component) const;

    Callback _callback;
    Method _method;
    std::vector<Entry> _entries;
    /// The entries from here on were added since the last walk.
    std::size_t _sortedCount = 0;
};

} // namespace Engine
