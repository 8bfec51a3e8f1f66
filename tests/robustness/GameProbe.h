#pragma once

#include "playthrough/GameFixture.h"

#include <cstdint>

namespace Testing {

/// The count for a long form, read from the environment variable, or `shortForm` when it is not set.
int LongFormCount(const char* variable, int shortForm);

/// What is alive in the engine, for finding leaks.
struct LiveCounts {
    std::size_t objects = 0;
    std::size_t subscriptions = 0;
    std::size_t tasks = 0;
    std::size_t tweens = 0;

    static LiveCounts Now();
    bool operator==(const LiveCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts);

/// Resident memory of the process in bytes.
std::size_t ResidentBytes();

/// The whole game, with the means to find a way back to a round from wherever it stands.
class RobustGameTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Lets go, closes what is open and ends what is running until the lobby's PLAY starts a round; fails when no
    /// way is found.
    void PlayFromAnywhere();

    /// The lobby is open, past its fades and uncovered.
    static bool LobbyTakesTaps();
};

} // namespace Testing
