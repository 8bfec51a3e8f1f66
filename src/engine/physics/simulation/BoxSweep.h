#pragma once

#include "engine/physics/simulation/Aabb.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

/// Finds the boxes that overlap by sorting them along x. It is filled anew for every step, so that coming, going and
/// flying far away cost nothing extra.
template <class Item>
class BoxSweep {
public:
    void Clear() {
        _entries.clear();
        _sorted = false;
    }

    void Add(const Aabb& box, const Item& item) {
        if (!std::isnan(box.min.x)) {
            _entries.push_back({box, &item});
        }
    }

    /// Calls `visit(a, b)` once for each overlap of one of its boxes with one of `other`'s.
    template <class Other, class Visit>
    void ForEachOverlap(BoxSweep<Other>& other, Visit visit) {
        if (_entries.empty() || other._entries.empty()) {
            return;
        }
        Entries own = Sorted();
        for (auto others = other.Sorted(); !own.empty() && !others.empty();) {
            if (own.front().box.min.x <= others.front().box.min.x) {
                Scan(own.front(), others, visit);
                own = own.subspan(1);
            } else {
                Scan(others.front(), own, [&](const Other& b, const Item& a) { visit(a, b); });
                others = others.subspan(1);
            }
        }
    }

    /// The same among its own boxes.
    template <class Visit>
    void ForEachOverlap(Visit visit) {
        for (Entries own = Sorted(); !own.empty(); own = own.subspan(1)) {
            Scan(own.front(), own.subspan(1), visit);
        }
    }

private:
    template <class>
    friend class BoxSweep;

    struct Entry {
        Aabb box;
        const Item* item = nullptr;
    };
    using Entries = std::span<const Entry>;

    /// None of `later` begins before `entry` does.
    static void Scan(const auto& entry, const auto& later, const auto& visit) {
        for (const auto& candidate : later) {
            if (candidate.box.min.x > entry.box.max.x) {
                return;
            }
            if (candidate.box.Overlaps(entry.box)) {
                visit(*entry.item, *candidate.item);
            }
        }
    }

    Entries Sorted() {
        if (!std::exchange(_sorted, true)) {
            std::ranges::sort(_entries, {}, [](const Entry& entry) { return entry.box.min.x; });
        }
        return _entries;
    }

    std::vector<Entry> _entries;
    bool _sorted = false;
};

} // namespace Engine
