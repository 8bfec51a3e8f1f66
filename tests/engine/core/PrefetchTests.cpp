/*
 * Records the order in which a walk calls its visitor and the steps that run ahead of it.
 */
#include "engine/core/Prefetch.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace testing;

namespace {

TEST(PrefetchedWalk, RunsEachStepAheadOfTheVisitsAndNeverPastTheEnd) {
    std::vector<std::string> calls;
    const auto note = [&](char what) {
        return [&, what](std::size_t i) { calls.push_back(what + std::to_string(i)); };
    };
    // A distance of 3 reaches item 3 before the visit of item 0, and would then pass the end.
    PrefetchedWalk(4, note('v'), PrefetchStep{3, note('a')}, PrefetchStep{1, note('b')});
    EXPECT_THAT(calls, ElementsAre("a3", "b1", "v0", "b2", "v1", "b3", "v2", "v3"));

    calls.clear();
    PrefetchedWalk(2, note('v'), PrefetchStep{5, note('a')});
    EXPECT_THAT(calls, ElementsAre("v0", "v1"));
}

} // namespace
