#pragma once

#include "engine/reactive/ReactiveCollection.h"
#include "framework/extensions/collections/IListExtension.h"

namespace Tarnwick::Common::Extensions::ReactiveCollectionExtensions {

using IListExtension::ForEach;

/// Calls `action(a, b)` for every item a and every later item b.
template <class T, class Action>
void ForEachPair(const ReactiveCollection<T>& collection, Action action) {
    for (int i = 0; i < collection.Count(); ++i) {
        for (int j = i + 1; j < collection.Count(); ++j) {
            action(collection[i], collection[j]);
        }
    }
}

} // namespace Tarnwick::Common::Extensions::ReactiveCollectionExtensions
