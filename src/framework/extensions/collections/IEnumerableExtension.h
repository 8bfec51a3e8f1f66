/*
 * Visits, draws from and compares sequences of many kinds. Visiting takes a single pass and so
 * accepts any input range, while a random draw counts first and then walks to the element, which
 * needs a range that can be walked twice.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Namespaces.h"

#include <algorithm>
#include <ranges>

namespace Tarnwick::Common::Extensions::IEnumerableExtension {

template <std::ranges::input_range Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
    for (auto&& item : sequence) {
        action(item);
    }
}

/// Logs and throws `std::out_of_range` for an empty sequence, and for one that shrinks between its two walks.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> GetRandomElement(Sequence&& sequence) {
    const auto count = static_cast<int>(std::ranges::distance(sequence));
    if (count == 0) {
        Log::Error("Couldn't get random element. Source IEnumerable is empty.");
        throw std::out_of_range("The sequence is empty");
    }
    const auto end = std::ranges::end(sequence);
    // The upper bound is excluded, so 3 items give an offset of 0, 1 or 2. The `end` argument
    // stops the walk if the sequence has become shorter.
    const auto drawn = std::ranges::next(std::ranges::begin(sequence), Random::Range(0, count), end);
    if (drawn == end) {
        Log::Error("Couldn't get random element. Reason = unknown.");
        throw std::out_of_range("The sequence changed while an element was drawn");
    }
    return *drawn;
}

// True for an empty `target`. Duplicates in `target` are all satisfied by a single match in
// `source`.
template <class Source, class Target>
bool ContainsAllItems(const Source& source, const Target& target) {
    return std::ranges::all_of(target,
                               [&](const auto& item) { return std::ranges::find(source, item) != source.end(); });
}

// False when either side is empty.
template <class Source, class Target>
bool ContainsAnyItems(const Source& source, const Target& target) {
    return std::ranges::find_first_of(target, source) != target.end();
}

} // namespace Tarnwick::Common::Extensions::IEnumerableExtension

namespace Ombrix::Extensions {
namespace IEnumerableExtension = Tarnwick::Common::Extensions::IEnumerableExtension;
}
