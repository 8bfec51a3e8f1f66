#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A hash map that keeps insertion order, with constant-time adding and removing. It may be changed during a walk:
/// removed entries are skipped and added ones are visited. Adding invalidates references to entries, not iterators.
/// Authored as a JSON object whose keys are texts or enumeration names.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    template <class Map, class Reference>
    class Cursor {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = Reference;
        using pointer = std::remove_reference_t<Reference>*;

        Cursor() = default;
        Cursor(Map* map, std::size_t index) : _map(map), _index(index) {
            if (_map) {
                ++_map->_walks.count;
                SkipHoles();
            }
        }
        Cursor(const Cursor& other) : Cursor(other._map, other._index) {}
        Cursor& operator=(Cursor other) {
            std::swap(_map, other._map);
            std::swap(_index, other._index);
            return *this;
        }
        ~Cursor() {
            if (_map) {
                --_map->_walks.count;
            }
        }

        reference operator*() const { return *_map->_entries[_index]; }
        pointer operator->() const { return &**this; }

        Cursor& operator++() {
            ++_index;
            SkipHoles();
            return *this;
        }
        Cursor operator++(int) {
            Cursor before = *this;
            ++*this;
            return before;
        }

        bool operator==(const Cursor& other) const {
            return AtEnd() || other.AtEnd() ? AtEnd() == other.AtEnd() : _index == other._index;
        }

    private:
        bool AtEnd() const { return !_map || _index >= _map->_entries.size(); }
        void SkipHoles() {
            while (!AtEnd() && !_map->_entries[_index]) {
                ++_index;
            }
        }

        Map* _map = nullptr;
        std::size_t _index = 0;
    };

    using iterator = Cursor<OrderedMap, Entry&>;
    using const_iterator = Cursor<const OrderedMap, const Entry&>;
    using value_type = Entry;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) {
            Add(key, value);
        }
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {}; }
    std::size_t size() const { return _indices.size(); }
    bool empty() const { return _indices.empty(); }

    bool Contains(const Key& key) const { return _indices.contains(key); }

    const Value* Find(const Key& key) const {
        const auto found = _indices.find(key);
        return found == _indices.end() ? nullptr : &_entries[found->second]->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws `std::out_of_range` for a missing key.
    const Value& At(const Key& key) const { return _entries[_indices.at(key)]->second; }
    Value& At(const Key& key) { return _entries[_indices.at(key)]->second; }

    /// Adds a default value for a missing key.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) {
            return *value;
        }
        Add(key, Value());
        return _entries.back()->second;
    }

    /// False, changing nothing, when the key is there already.
    bool Add(const Key& key, Value value) {
        CloseHoles();
        const bool added = _indices.try_emplace(key, _entries.size()).second;
        if (added) {
            _entries.emplace_back(std::in_place, key, std::move(value));
        }
        return added;
    }

    /// False when the key was not there.
    bool Remove(const Key& key) {
        const auto found = _indices.find(key);
        if (found == _indices.end()) {
            return false;
        }
        // The value dies last, when the map is whole again: its destructor may come back here.
        [[maybe_unused]] const std::optional<Entry> removed = std::exchange(_entries[found->second], std::nullopt);
        _indices.erase(found);
        return true;
    }

    void Clear() {
        _indices.clear();
        const auto removed = std::exchange(_entries, {});
    }

private:
    /// The number of live iterators, which a copy of the map does not share.
    struct Walks {
        int count = 0;

        Walks() = default;
        Walks(const Walks&) {}
        Walks& operator=(const Walks&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    };

    void CloseHoles() {
        constexpr std::size_t Slack = 8;
        if (_walks.count > 0 || _entries.size() < 2 * size() + Slack) {
            return;
        }
        std::erase_if(_entries, [](const std::optional<Entry>& entry) { return !entry; });
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            _indices[_entries[i]->first] = i;
        }
    }

    std::vector<std::optional<Entry>> _entries;
    std::unordered_map<Key, std::size_t> _indices;
    mutable Walks _walks;
};

} // namespace Engine
