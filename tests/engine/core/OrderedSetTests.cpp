/*
 * Changes an ordered set from inside a loop over it.
 */
#include "engine/core/OrderedSet.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace testing;

namespace {

TEST(OrderedSet, KeepsItsOrderThroughChangesDuringAWalk) {
    OrderedSet<int> set;
    for (int i = 99; i >= 0; --i) {
        set.Add(i);
    }

    std::vector<int> visited;
    for (const int item : set) {
        visited.push_back(item);
        if (item == 99) {
            for (int i = 99; i > 1; --i) {
                set.Remove(i);
            }
            // Already removed, 50 goes to the end as a new item, where the running walk still
            // meets it after 1 and 0.
            set.Add(50);
        }
    }
    set.Add(7);
    set.Remove(0);

    EXPECT_THAT(visited, ElementsAre(99, 1, 0, 50));
    EXPECT_THAT(set.ToVector(), ElementsAre(1, 50, 7));
}

} // namespace
