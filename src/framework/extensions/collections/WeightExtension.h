#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "framework/Namespaces.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace Tarnwick::Common::Extensions {

/// An item of a weighted choice.
class IWeighted {
public:
    virtual ~IWeighted() = default;

    /// An item of weight 0 or less is never chosen.
    virtual int Weight() const = 0;
};

namespace WeightExtension {

/// One of a sequence of pointers to `IWeighted`, with chances in proportion to the weights. Throws
/// `InvalidOperationError` when no weight is positive.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> GetRandomWeight(const Sequence& items) {
    const auto weightOf = [](const IWeighted& item) { return std::max(item.Weight(), 0); };
    std::int64_t total = 0;
    for (const auto& item : items) {
        total += weightOf(*item);
    }
    if (total > std::numeric_limits<int>::max()) {
        throw InvalidOperationError("The weights add up to more than an int holds");
    }

    int remaining = Random::Range(0, static_cast<int>(total));
    for (const auto& item : items) {
        remaining -= weightOf(*item);
        if (remaining < 0) {
            return item;
        }
    }
    throw InvalidOperationError("A weighted choice needs an item with a positive weight");
}

} // namespace WeightExtension

} // namespace Tarnwick::Common::Extensions
