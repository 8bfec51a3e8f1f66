/*
 * A small value type for grid positions and sizes, with arithmetic by component, bounds checks and
 * conversion to float vectors.
 */
#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

#include <string>

namespace Tarnwick::Common {

/// A pair of integers. Authored as {"x": 1, "y": 2}.
struct Int2 {
    int x = 0;
    int y = 0;

    static const Int2 zero;
    static const Int2 right;
    static const Int2 up;
    static const Int2 one;

    void Fields(auto& field) {
        field("x", x);
        field("y", y);
    }

    /// A random pair in [0, x) × [0, y).
    Int2 GetRandom() const;
    Int2 Abs() const { return {std::abs(x), std::abs(y)}; }
    // The number of cells in an x by y area: {3, 4} gives 12. Two negative components also give a
    // positive result.
    int GetAmount() const { return x * y; }

    // The upper bounds are exclusive: within {3, 4}, {2, 3} is inside and {3, 3} is not. A bound
    // of 0 or less admits nothing.
    bool CheckIfInBounds(Int2 bounds) const { return x >= 0 && x < bounds.x && y >= 0 && y < bounds.y; }

    /// For a rectangular array of arrays.
    template <class Grid>
    bool CheckIfInBounds(const Grid& grid) const {
        // The emptiness test must come first, because grid[0] is read for the inner length. x
        // indexes the outer array and y the inner one.
        return !std::empty(grid) &&
               CheckIfInBounds(Int2{static_cast<int>(std::size(grid)), static_cast<int>(std::size(grid[0]))});
    }

    Int2 operator-() const { return {-x, -y}; }
    Int2 operator+(Int2 other) const { return {x + other.x, y + other.y}; }
    Int2 operator-(Int2 other) const { return {x - other.x, y - other.y}; }
    // By component, not a dot product: {2, 3} * {4, 5} gives {8, 15}.
    Int2 operator*(Int2 other) const { return {x * other.x, y * other.y}; }
    /// A component divided by 0 gives 0.
    Int2 operator/(Int2 other) const { return {other.x == 0 ? 0 : x / other.x, other.y == 0 ? 0 : y / other.y}; }
    Int2 operator*(int factor) const { return {x * factor, y * factor}; }
    Vec2 operator*(Vec2 factors) const { return ToVector2() * factors; }
    bool operator==(const Int2&) const = default;

    Vec2 ToVector2() const { return {x, y}; }
    Vec3 ToVector3() const { return {x, y, 0}; }
    /// With rich-text tags, for the log.
    std::string ToString() const;
    std::string ToStringRaw() const;
};

// Defined out here because the struct is still incomplete inside its own body.
inline constexpr Int2 Int2::zero{0, 0};
inline constexpr Int2 Int2::right{1, 0};
inline constexpr Int2 Int2::up{0, 1};
inline constexpr Int2 Int2::one{1, 1};

} // namespace Tarnwick::Common
