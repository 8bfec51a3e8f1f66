/*
 * Finds the nearest living member of another crowd within each seeker's radius, in two ways that
 * apply the same range and tie rules. The plain way compares every pair; the other sorts the
 * living seekers into a ground grid and looks only at the cells a seeker can reach. The grid is
 * rebuilt on each call in buffers kept by the object, so calls on one object must not overlap.
 */
#include "gameplay/systems/TargetSearch.h"

#include <algorithm>
#include <cmath>

namespace Vantoru::Corvane::Systems {

namespace {

/// The better of two candidates at their distances: the nearer, or on a tie the earlier.
bool Better(float distance, int index, float bestDistance, int best) {
    return best == TargetSearch::None || distance < bestDistance || (distance == bestDistance && index < best);
}

} // namespace

void TargetSearch::FindPlain(const std::vector<Seeker>& seekers, std::vector<int>& targets) {
    // Only entries added by the resize are set to None. A dead seeker's existing entry is left as
    // the caller passed it, so callers must check for life before reading it.
    targets.resize(seekers.size(), None);
    for (std::size_t u = 0; u < seekers.size(); ++u) {
        const Seeker& seeker = seekers[u];
        if (!seeker.alive) {
            continue;
        }
        int best = None;
        float bestDistance = 0;
        for (std::size_t c = 0; c < seekers.size(); ++c) {
            const Seeker& candidate = seekers[c];
            if (candidate.crowd == seeker.crowd || !candidate.alive) {
                continue;
            }
            const float distance = Distance(seeker.position, candidate.position);
            // The comparison is strict: a candidate exactly at the radius is out of range.
            if (distance < seeker.attackRadius && Better(distance, static_cast<int>(c), bestDistance, best)) {
                best = static_cast<int>(c);
                bestDistance = distance;
            }
        }
        targets[u] = best;
    }
}

const TargetSearch::Cell* TargetSearch::FindCell(std::int64_t key) const {
    // The binary search relies on _cells being in ascending key order, which Find ensures by
    // building them from the sorted list.
    const auto found = std::ranges::lower_bound(_cells, key, {}, &Cell::key);
    return found != _cells.end() && found->key == key ? &*found : nullptr;
}

void TargetSearch::Find(const std::vector<Seeker>& seekers, std::vector<int>& targets) {
    targets.resize(seekers.size(), None);
    float widest = 0;
    for (const Seeker& seeker : seekers) {
        if (seeker.alive) {
            widest = std::max(widest, seeker.attackRadius);
        }
    }
    // With no positive radius among the living, nothing can be in range. Leaving here also keeps a
    // zero cell size out of the divisions below.
    if (widest <= 0) {
        for (std::size_t u = 0; u < seekers.size(); ++u) {
            if (seekers[u].alive) {
                targets[u] = None;
            }
        }
        return;
    }
    // Cells as wide as the largest radius keep each seeker's scan small. With a width of 5, a
    // seeker at x = 7 with radius 5 reaches from 2 to 12, which is cells 0 to 2.
    _cellSize = widest;
    // Rounding down rather than towards zero keeps negative positions apart: at width 5, -1 falls
    // in cell -1 and 1 in cell 0.
    const auto cellOf = [this](float value) { return static_cast<int>(std::floor(value / _cellSize)); };

    _keyed.clear();
    for (std::size_t i = 0; i < seekers.size(); ++i) {
        if (seekers[i].alive) {
            const Engine::Vec3 p = seekers[i].position;
            _keyed.emplace_back(KeyOf(cellOf(p.x), cellOf(p.z)), static_cast<int>(i));
        }
    }
    // Sorting by key and then index keeps every cell's members in list order.
    std::ranges::sort(_keyed);
    _members.clear();
    _cells.clear();
    for (const auto& [key, index] : _keyed) {
        const std::uint32_t crowd = seekers[static_cast<std::size_t>(index)].crowd;
        // Equal keys are adjacent after the sort, so a change of key is enough to open a new cell,
        // and its members form one unbroken run in _members.
        if (_cells.empty() || _cells.back().key != key) {
            _cells.push_back({.key = key, .first = static_cast<int>(_members.size()), .crowd = crowd});
        }
        Cell& cell = _cells.back();
        _members.push_back(index);
        ++cell.count;
        // The cell remembers its first member's crowd, and one differing member marks it mixed for
        // good: crowds 1, 1, 2 give a mixed cell.
        cell.mixed = cell.mixed || crowd != cell.crowd;
    }

    for (std::size_t u = 0; u < seekers.size(); ++u) {
        const Seeker& seeker = seekers[u];
        if (!seeker.alive) {
            continue;
        }
        int best = None;
        float bestDistance = 0;
        // The ground distance never exceeds the distance, so the cells within reach on the ground hold every
        // candidate.
        const int minX = cellOf(seeker.position.x - seeker.attackRadius);
        const int maxX = cellOf(seeker.position.x + seeker.attackRadius);
        const int minZ = cellOf(seeker.position.z - seeker.attackRadius);
        const int maxZ = cellOf(seeker.position.z + seeker.attackRadius);
        for (int x = minX; x <= maxX; ++x) {
            for (int z = minZ; z <= maxZ; ++z) {
                const Cell* cell = FindCell(KeyOf(x, z));
                // A cell holding only the seeker's own crowd is passed over without visiting its
                // members.
                if (!cell || (!cell->mixed && cell->crowd == seeker.crowd)) {
                    continue;
                }
                for (int m = cell->first; m < cell->first + cell->count; ++m) {
                    const int c = _members[static_cast<std::size_t>(m)];
                    const Seeker& candidate = seekers[static_cast<std::size_t>(c)];
                    // No check for life is needed here, because only living seekers were entered
                    // in the grid.
                    if (candidate.crowd == seeker.crowd) {
                        continue;
                    }
                    const float distance = Distance(seeker.position, candidate.position);
                    // Cells are visited in grid order, not list order, so the index has to settle
                    // ties: of candidates 7 and 2 at the same distance, 2 wins even if 7 was met
                    // first.
                    if (distance < seeker.attackRadius && Better(distance, c, bestDistance, best)) {
                        best = c;
                        bestDistance = distance;
                    }
                }
            }
        }
        targets[u] = best;
    }
}

} // namespace Vantoru::Corvane::Systems
