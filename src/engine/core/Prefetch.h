#pragma once

#include "engine/core/Handle.h"

#include <cstddef>

namespace Engine {

inline constexpr std::size_t CacheLine = 64;

/// What the walk will do with the memory that it prefetches. Memory that is to be written is better fetched for
/// writing: a line fetched for reading may have to be fetched again before the write.
enum class Intent { Read, Write };

/// Starts loading the cache line that holds `address` and goes on at once. Any address will do, even a stale one:
/// nothing is read through it.
inline void Prefetch(const void* address, Intent intent = Intent::Read) {
#if defined(__GNUC__) || defined(__clang__)
    if (intent == Intent::Write) {
        __builtin_prefetch(address, 1);
    } else {
        __builtin_prefetch(address, 0);
    }
    // The compiler counts a prefetch as no effect at all, and drops a call to a function that does nothing else;
    // this empty statement counts as one.
    asm volatile("" : : "r"(address));
#else
    static_cast<void>(address);
    static_cast<void>(intent);
#endif
}

/// Every line of the `bytes` from `address` on.
inline void PrefetchBytes(const void* address, std::size_t bytes, Intent intent = Intent::Read) {
    const auto* begin = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) {
        Prefetch(begin + offset, intent);
    }
}

/// The handle's entry in the table of objects, which going through the handle reads first.
template <class T>
void PrefetchSlot(Handle<T> handle) {
    Prefetch(&Detail::Slots[handle.Id().slot]);
}

/// The `bytes` from `offset` on in the handle's target, if it is alive. Reads the handle's slot, so it should come a
/// few items after `PrefetchSlot`.
template <class T>
void PrefetchTarget(Handle<T> handle, std::size_t offset, std::size_t bytes, Intent intent = Intent::Read) {
    if (const Object* target = Detail::Find(handle.Id())) {
        PrefetchBytes(reinterpret_cast<const char*>(target) + offset, bytes, intent);
    }
}

/// One step of `PrefetchedWalk`: `ahead(i + distance)` runs before item i is visited.
template <class Ahead>
struct PrefetchStep {
    std::size_t distance;
    Ahead ahead;
};

/// Calls `visit(i)` for each i below `count`, running every step ahead of it. A walk over objects that lie all over
/// memory otherwise waits for each load in turn; with the steps, the loads of several items are under way at once.
/// A step may read only what a step of a greater distance has started to load.
template <class Visit, class... Ahead>
void PrefetchedWalk(std::size_t count, Visit&& visit, const PrefetchStep<Ahead>&... steps) {
    for (std::size_t i = 0; i < count; ++i) {
        ((i + steps.distance < count ? steps.ahead(i + steps.distance) : void()), ...);
        visit(i);
    }
}

} // namespace Engine
