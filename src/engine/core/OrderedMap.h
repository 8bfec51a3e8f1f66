#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

/// The places of an ordered map's keys among its entries: open addressing over a power-of-two table that keeps a
/// hash of each key beside its place, so that most probes are told apart without reading an entry. `matches(place)`
/// compares the key that is looked for with the entry at that place.
class KeyPlaces {
public:
    static constexpr std::uint32_t None = UINT32_MAX;

    std::size_t size() const { return _count; }

    template <class Matches>
    std::uint32_t Find(std::uint32_t hash, Matches matches) const {
        for (std::size_t cell = hash; _count > 0; ++cell) {
            const Cell& each = _cells[cell & Mask()];
            if (each.place == Empty) {
                break;
            }
            if (each.hash == hash && each.place != Removed && matches(each.place)) {
                return each.place;
            }
        }
        return None;
    }

    /// Notes `place` for a key that is not there yet.
    void Add(std::uint32_t hash, std::uint32_t place) {
        if ((_count + _removed + 1) * 4 > _cells.size() * 3) {
            Resize(_count + 1);
        }
        std::size_t cell = hash;
        while (_cells[cell & Mask()].place != Empty) {
            ++cell;
        }
        _cells[cell & Mask()] = {place, hash};
        ++_count;
    }

    /// The place that the key had, or `None`.
    template <class Matches>
    std::uint32_t Remove(std::uint32_t hash, Matches matches) {
        for (std::size_t cell = hash; _count > 0; ++cell) {
            Cell& each = _cells[cell & Mask()];
            if (each.place == Empty) {
                break;
            }
            if (each.hash == hash && each.place != Removed && matches(each.place)) {
                --_count;
                ++_removed;
                return std::exchange(each.place, Removed);
            }
        }
        return None;
    }

    /// Starts again with the places that `fill` hands to its argument, as (hash, place). The table keeps its size when
    /// that is room enough: a map that emptied after a burst tends to fill up again.
    template <class Fill>
    void Refill(std::size_t count, Fill fill) {
        if (count * 2 > _cells.size()) {
            *this = {};
            Resize(count);
        } else {
            std::ranges::fill(_cells, Cell{});
            _count = 0;
            _removed = 0;
        }
        fill([this](std::uint32_t hash, std::uint32_t place) { Add(hash, place); });
    }

    void Clear() { *this = {}; }

private:
    static constexpr std::uint32_t Empty = UINT32_MAX;
    static constexpr std::uint32_t Removed = UINT32_MAX - 1;
    static constexpr std::size_t MinimumCells = 8;

    struct Cell {
        std::uint32_t place = Empty;
        std::uint32_t hash = 0;
    };

    std::size_t Mask() const { return _cells.size() - 1; }

    /// Room for `count` keys at half load, without the removed ones.
    void Resize(std::size_t count) {
        const std::vector<Cell> old =
            std::exchange(_cells, std::vector<Cell>(std::max(MinimumCells, std::bit_ceil(count * 2))));
        _count = 0;
        _removed = 0;
        for (const Cell& each : old) {
            if (each.place != Empty && each.place != Removed) {
                Add(each.hash, each.place);
            }
        }
    }

    std::vector<Cell> _cells;
    std::size_t _count = 0;
    std::size_t _removed = 0;
};

} // namespace Detail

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
    std::size_t size() const { return _places.size(); }
    bool empty() const { return _places.size() == 0; }

    bool Contains(const Key& key) const { return PlaceOf(key) != Detail::KeyPlaces::None; }

    const Value* Find(const Key& key) const {
        const std::uint32_t place = PlaceOf(key);
        return place == Detail::KeyPlaces::None ? nullptr : &_entries[place]->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws `std::out_of_range` for a missing key.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("OrderedMap::At");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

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
        const std::uint32_t hash = HashOf(key);
        if (_places.Find(hash, Matching(key)) != Detail::KeyPlaces::None) {
            return false;
        }
        _places.Add(hash, static_cast<std::uint32_t>(_entries.size()));
        _entries.emplace_back(std::in_place, key, std::move(value));
        return true;
    }

    /// False when the key was not there.
    bool Remove(const Key& key) {
        const std::uint32_t place = _places.Remove(HashOf(key), Matching(key));
        if (place == Detail::KeyPlaces::None) {
            return false;
        }
        // The value dies last, when the map is whole again: its destructor may come back here.
        [[maybe_unused]] const std::optional<Entry> removed = std::exchange(_entries[place], std::nullopt);
        return true;
    }

    void Clear() {
        _places.Clear();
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

    /// Spreads the bits of hashes that are small numbers, such as the slots of handles.
    static std::uint32_t HashOf(const Key& key) {
        constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(std::hash<Key>{}(key)) * Spread) >> 32);
    }

    auto Matching(const Key& key) const {
        return [this, &key](std::uint32_t place) { return _entries[place]->first == key; };
    }

    std::uint32_t PlaceOf(const Key& key) const { return _places.Find(HashOf(key), Matching(key)); }

    void CloseHoles() {
        constexpr std::size_t Slack = 8;
        if (_walks.count > 0 || _entries.size() < 2 * size() + Slack) {
            return;
        }
        std::erase_if(_entries, [](const std::optional<Entry>& entry) { return !entry; });
        _places.Refill(_entries.size(), [this](auto add) {
            for (std::size_t i = 0; i < _entries.size(); ++i) {
                add(HashOf(_entries[i]->first), static_cast<std::uint32_t>(i));
            }
        });
    }

    std::vector<std::optional<Entry>> _entries;
    Detail::KeyPlaces _places;
    mutable Walks _walks;
};

} // namespace Engine
