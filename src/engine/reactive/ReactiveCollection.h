#pragma once

#include "engine/reactive/Subject.h"

#include <algorithm>

namespace Engine {

/// A list that announces each change after making it: first the item, then the new count. The streams deliver only
/// changes, never the current state. A walk whose steps may change the list goes over a copy of `Items`.
template <class T>
class ReactiveCollection {
public:
    struct Change {
        int index = 0;
        T value;
    };

    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    int Count() const { return static_cast<int>(_items.size()); }
    const std::vector<T>& Items() const { return _items; }
    /// Throws `std::out_of_range` outside the list.
    const T& operator[](int index) const { return _items.at(static_cast<std::size_t>(index)); }

    void Add(T item) {
        _items.push_back(item);
        _added.Emit({Count() - 1, std::move(item)});
        _countChanged.Emit(Count());
    }

    /// Removes the first occurrence; false when there is none.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(_items, item);
        if (found == _items.end()) {
            return false;
        }
        Change change{static_cast<int>(found - _items.begin()), std::move(*found)};
        _items.erase(found);
        _removed.Emit(std::move(change));
        _countChanged.Emit(Count());
        return true;
    }

    void Set(int index, T item) {
        _items.at(static_cast<std::size_t>(index)) = item;
        _replaced.Emit({index, std::move(item)});
    }

    /// Announces the new count only, not each item.
    void Clear() {
        if (!_items.empty()) {
            _items.clear();
            _countChanged.Emit(0);
        }
    }

    Observable<Change> Added() const { return _added; }
    Observable<Change> Removed() const { return _removed; }
    Observable<Change> Replaced() const { return _replaced; }
    Observable<int> CountChanged() const { return _countChanged; }

private:
    std::vector<T> _items;
    Subject<Change> _added;
    Subject<Change> _removed;
    Subject<Change> _replaced;
    Subject<int> _countChanged;
};

} // namespace Engine
