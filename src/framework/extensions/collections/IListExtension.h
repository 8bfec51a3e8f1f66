/*
 * Works on lists by index: visiting, taking an end or a random item, and shuffling. The draw that
 * removes its item treats an empty list as a normal case and returns nothing after a warning.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Namespaces.h"

#include <optional>
#include <vector>

/// `GetFirst`, `GetLast` and `RandomElement` throw `std::out_of_range` for an empty list.
namespace Tarnwick::Common::Extensions::IListExtension {

/// Calls `action(item, index)`. The list may grow or shrink meanwhile.
template <class List, class Action>
void For(const List& list, Action action) {
    // The size is read again in each round, so items appended by the action are visited too. If
    // the action removes the current item, the next one is skipped: removing a from [a, b, c] at
    // index 0 leads on to c.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // Passes a copy, which stays valid if the action makes the list reallocate.
        action(typename List::value_type(list[i]), i);
    }
}

template <class List, class Action>
void ForEach(const List& list, Action action) {
    For(list, [&](const auto& item, int) { action(item); });
}

template <class T>
T GetFirst(const std::vector<T>& list) {
    return list.at(0);
}

template <class T>
T GetLast(const std::vector<T>& list) {
    // For an empty list the index wraps to a huge value, which `at` rejects.
    return list.at(list.size() - 1);
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

/// Warns about an empty collection, from which nothing can be drawn.
template <class Collection>
bool CanDrawFrom(const Collection& collection) {
    if (collection.empty()) {
        Log::Warning("Trying to get random from empty collection!");
    }
    return !collection.empty();
}

template <class T>
std::optional<T> GetRandomAndRemove(std::vector<T>& list) {
    if (!CanDrawFrom(list)) {
        return std::nullopt;
    }
    const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    // Must come before the erase, which invalidates the iterator.
    std::optional<T> item = std::move(*drawn);
    list.erase(drawn);
    return item;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const auto count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
        // Draws from i onwards, so positions already filled are not touched again.
        std::swap(list[i], list[Random::Range(i, count)]);
    }
}

} // namespace Tarnwick::Common::Extensions::IListExtension
