#pragma once

#include "framework/extensions/collections/IEnumerableExtension.h"
#include "framework/extensions/collections/IListExtension.h"

#include <list>

namespace Tarnwick::Common::Extensions::ILinkedListExtension {

using IEnumerableExtension::ForEach;

/// Nothing, with a warning, for an empty list.
template <class T>
std::optional<T> RandomElement(const std::list<T>& list) {
    if (!IListExtension::CanDrawFrom(list)) {
        return std::nullopt;
    }
    const auto drawn = std::ranges::next(list.begin(), Random::Range(0, static_cast<int>(list.size())), list.end());
    if (drawn == list.end()) {
        Log::Warning("Couldn't get random element.'");
        return std::nullopt;
    }
    return *drawn;
}

/// Removes the first node that equals the drawn value.
template <class T>
std::optional<T> GetRandomAndRemove(std::list<T>& list) {
    const std::optional<T> item = RandomElement(list);
    if (item) {
        list.erase(std::ranges::find(list, *item));
    }
    return item;
}

} // namespace Tarnwick::Common::Extensions::ILinkedListExtension
