#pragma once

namespace Engine {

namespace Detail {

template <class T>
inline T* RunStateOf = nullptr;

void AtEndOfRun(void (*release)());

/// Destroys every run state, the newest first.
void ReleaseRunStates();

} // namespace Detail

/// The one T of the running engine: made on first use, destroyed when the run ends. Use it in place of a static
/// variable, so that one process can start the game again from scratch.
template <class T>
T& RunState() {
    if (!Detail::RunStateOf<T>) [[unlikely]] {
        Detail::RunStateOf<T> = new T();
        Detail::AtEndOfRun([] {
            delete Detail::RunStateOf<T>;
            Detail::RunStateOf<T> = nullptr;
        });
    }
    return *Detail::RunStateOf<T>;
}

} // namespace Engine
