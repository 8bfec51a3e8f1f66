#include "engine/core/RunState.h"

#include <vector>

namespace Engine::Detail {

namespace {
std::vector<void (*)()> releases;
}

void AtEndOfRun(void (*release)()) {
    releases.push_back(release);
}

void ReleaseRunStates() {
    // A state's destructor may bring another one back to life, so the list is read afresh each time.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}

} // namespace Engine::Detail
