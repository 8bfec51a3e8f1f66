/*
 * Reads a grid stored as nested vectors, where x picks the inner array and y the item within it.
 * The random draw builds on the size and the checked read.
 */
#pragma once

#include "engine/core/Log.h"
#include "framework/utils/Int2.h"

#include <vector>

namespace Tarnwick::Common::Extensions::TwoDimensionalArrayExtension {

/// Rectangular: all inner arrays have one length.
template <class T>
using Array2D = std::vector<std::vector<T>>;

// Throws `std::out_of_range` for bad coordinates, negative ones included, as they convert to huge
// indices.
template <class T>
T Get(const Array2D<T>& array, Int2 coords) {
    return array.at(coords.x).at(coords.y);
}

template <class T>
Int2 GetSize(const Array2D<T>& array) {
    return {static_cast<int>(array.size()), array.empty() ? 0 : static_cast<int>(array.front().size())};
}

/// Logs and throws `std::out_of_range` for an empty array.
template <class T>
T GetRandomElement(const Array2D<T>& array) {
    // y is 0 both without inner arrays and with empty ones.
    if (GetSize(array).y == 0) {
        Log::Error("Couldn't get random element. Source array is empty.");
        throw std::out_of_range("The array is empty");
    }
    return Get(array, GetSize(array).GetRandom());
}

} // namespace Tarnwick::Common::Extensions::TwoDimensionalArrayExtension
