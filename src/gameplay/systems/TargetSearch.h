#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Vantoru::Corvane::Systems {

/// The nearest living enemy within range of every living seeker, found through a grid on the ground instead of by
/// comparing all pairs, with the same result: ties go to the candidate earlier in the list.
class TargetSearch {
public:
    struct Seeker {
        Engine::Vec3 position{0};
        /// Seekers of one crowd never target one another.
        std::uint32_t crowd = 0;
        /// Units; a candidate must be strictly closer.
        float attackRadius = 0;
        bool alive = false;
    };

    static constexpr int None = -1;

    /// For each seeker, the index of its target or `None`; a seeker that is not alive keeps `previous`.
    void Find(const std::vector<Seeker>& seekers, std::vector<int>& targets);
    /// The same by comparing every pair; the reference for the grid.
    static void FindPlain(const std::vector<Seeker>& seekers, std::vector<int>& targets);

    /// The distance that both searches compare.
    static float Distance(Engine::Vec3 a, Engine::Vec3 b) { return glm::distance(a, b); }

private:
    struct Cell {
        std::int64_t key = 0;
        int first = 0;
        int count = 0;
        /// The crowd of its first member; unless it is mixed, a seeker of that crowd has nothing to find here.
        std::uint32_t crowd = 0;
        bool mixed = false;
    };

    std::int64_t KeyOf(int x, int z) const {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
    }
    const Cell* FindCell(std::int64_t key) const;

    float _cellSize = 1;
    /// Living seekers by cell, each cell's indices in list order.
    std::vector<int> _members;
    std::vector<Cell> _cells;
    std::vector<std::pair<std::int64_t, int>> _keyed;
};

} // namespace Vantoru::Corvane::Systems
