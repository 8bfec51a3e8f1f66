#pragma once

#include "engine/core/Handle.h"
#include "framework/Namespaces.h"

#include <memory>

namespace Tarnwick::Common::InfoSystems {

namespace InfoImplementation {
template <class T>
class BaseInfoCore;
}

namespace SystemImplementation {

/// The registered infos of one type, in order of registration. Adding and removing take constant time, and a walk
/// stays sound when infos leave during it: those that left are skipped, and those that join may be missed.
class InfoListCore {
public:
    struct Node {
        Handle<InfoImplementation::BaseInfoCore<void>> info;
        std::shared_ptr<Node> next;
        std::weak_ptr<Node> previous;
        bool removed = false;
    };
    using NodePtr = std::shared_ptr<Node>;

    explicit InfoListCore(const TypeInfo& elementType) : _elementType(&elementType) {}

    const TypeInfo& ElementType() const { return *_elementType; }
    int Count() const { return _count; }

    NodePtr Append(Handle<InfoImplementation::BaseInfoCore<void>> info);
    /// Leaves the node pointing on, for the walks that stand on it. Removing it again does nothing.
    void Remove(const NodePtr& node);

    const NodePtr& First() const { return _first; }
    /// The node itself, or the first one after it that is still in the list.
    static NodePtr Live(NodePtr node);

private:
    const TypeInfo* _elementType;
    NodePtr _first;
    NodePtr _last;
    int _count = 0;
};

} // namespace SystemImplementation

/// A view of the registry's own list of T; copying it copies no infos.
template <class T>
class InfoList {
public:
    using Core = SystemImplementation::InfoListCore;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = T&;
        using pointer = T*;

        iterator() = default;
        explicit iterator(Core::NodePtr node) : _node(Core::Live(std::move(node))) {}

        T& operator*() const { return static_cast<T&>(*_node->info); }
        T* operator->() const { return &**this; }
        iterator& operator++() {
            _node = Core::Live(_node->next);
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return _node == other._node; }

    private:
        Core::NodePtr _node;
    };

    InfoList() = default;
    explicit InfoList(std::shared_ptr<Core> core) : _core(std::move(core)) {}

    int Count() const { return _core ? _core->Count() : 0; }
    bool Empty() const { return Count() == 0; }
    iterator begin() const { return _core ? iterator(_core->First()) : iterator(); }
    iterator end() const { return {}; }

    /// The same list of the registry.
    bool operator==(const InfoList& other) const { return _core == other._core; }

private:
    std::shared_ptr<Core> _core;
};

} // namespace Tarnwick::Common::InfoSystems
