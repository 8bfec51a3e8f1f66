/*
 * Counts and draws the values of a named enum, working from its `EnumEntries` table.
 */
#pragma once

#include "engine/core/Enum.h"
#include "framework/extensions/collections/IEnumerableExtension.h"

#include <vector>

namespace Tarnwick::Common::Extensions::EnumExtension {

template <NamedEnum T>
constexpr int EntriesCount() {
    return static_cast<int>(EnumEntries<T>.size());
}

template <NamedEnum T>
T RandomFrom() {
    return IEnumerableExtension::GetRandomElement(EnumEntries<T>).value;
}

// Draws from a copy of the table without the excluded value, so one draw is enough. Throws
// `std::out_of_range` when no other value is left.
template <NamedEnum T>
T RandomFromWithExclude(T excludeValue) {
    std::vector<EnumEntry<T>> others(EnumEntries<T>.begin(), EnumEntries<T>.end());
    std::erase_if(others, [&](const EnumEntry<T>& entry) { return entry.value == excludeValue; });
    return IEnumerableExtension::GetRandomElement(others).value;
}

} // namespace Tarnwick::Common::Extensions::EnumExtension
