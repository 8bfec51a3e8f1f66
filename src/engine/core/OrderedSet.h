#pragma once

#include "engine/core/OrderedMap.h"

#include <variant>

namespace Engine {

/// A hash set of small values that keeps insertion order, with constant-time adding and removing. It may be changed
/// during a walk: removed items are skipped and added ones are visited.
template <class T>
class OrderedSet {
    using Map = OrderedMap<T, std::monostate>;

public:
    /// Hands out copies, so that the item in hand survives its own removal.
    class Cursor {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = T;
        using pointer = void;

        Cursor() = default;
        explicit Cursor(const typename Map::const_iterator& entry) : _entry(entry) {}

        T operator*() const { return _entry->first; }
        Cursor& operator++() {
            ++_entry;
            return *this;
        }
        Cursor operator++(int) { return Cursor(_entry++); }
        bool operator==(const Cursor&) const = default;

    private:
        typename Map::const_iterator _entry;
    };

    using iterator = Cursor;
    using const_iterator = Cursor;
    using value_type = T;

    Cursor begin() const { return Cursor(_items.begin()); }
    Cursor end() const { return {}; }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    bool Contains(const T& item) const { return _items.Contains(item); }
    /// False when the item was there already.
    bool Add(const T& item) { return _items.Add(item, {}); }
    /// False when the item was not there.
    bool Remove(const T& item) { return _items.Remove(item); }
    void Clear() { _items.Clear(); }

    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

private:
    Map _items;
};

} // namespace Engine
