/*
 * Compares a hash map that remembers insertion order with a plain list of pairs put through the
 * same random adds and removals. One key type has a deliberately poor hash and the other is a
 * string. A separate test grows a map, nearly empties it and fills it a little again.
 */
#include "engine/core/OrderedMap.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <ranges>
#include <string>

using namespace Engine;
using namespace testing;

namespace {

/// Keys whose hashes fall into few buckets, so that probing runs long and crosses removed cells.
struct Crowded {
    int value = 0;
    bool operator==(const Crowded&) const = default;
};

} // namespace

template <>
struct std::hash<Crowded> {
    // The 300 keys of the churn share five hashes, about sixty keys to each.
    std::size_t operator()(const Crowded& key) const { return static_cast<std::size_t>(key.value % 5); }
};

namespace {

template <class Key, class MakeKey>
void MatchesAPlainListThroughChurn(MakeKey make) {
    OrderedMap<Key, int> map;
    std::vector<std::pair<Key, int>> expected;
    // The fixed seed makes a failing step come back in every run.
    std::mt19937 random(7);
    for (int step = 0; step < 20'000; ++step) {
        const Key key = make(static_cast<int>(random() % 300));
        const auto found =
            std::find_if(expected.begin(), expected.end(), [&](const auto& entry) { return entry.first == key; });
        if (random() % 3 == 0) {
            ASSERT_EQ(map.Remove(key), found != expected.end()) << "step " << step;
            if (found != expected.end()) {
                expected.erase(found);
            }
        } else {
            // Adding a key that is present returns false and changes neither its value nor its
            // place, so the list is left alone as well.
            ASSERT_EQ(map.Add(key, step), found == expected.end()) << "step " << step;
            if (found == expected.end()) {
                expected.emplace_back(key, step);
            }
        }
        ASSERT_EQ(map.size(), expected.size());
        // Walking everything is slow, so the full comparison is made only now and then; the size
        // is checked at every step.
        if (step % 997 == 0) {
            std::vector<std::pair<Key, int>> walked(map.begin(), map.end());
            ASSERT_EQ(walked, expected) << "step " << step;
            for (const auto& [each, value] : expected) {
                ASSERT_TRUE(map.Find(each));
                ASSERT_EQ(*map.Find(each), value);
            }
        }
    }
    // The churn makes keys below 300 only, so this one was never added.
    EXPECT_FALSE(map.Contains(make(1'000)));
    EXPECT_THROW(map.At(make(1'000)), std::out_of_range);
    map.Clear();
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(map.Add(make(1), 1));
}

TEST(OrderedMap, AMapThatEmptiedAfterABurstFindsWhatComesBack) {
    OrderedMap<int, int> map;
    for (int key = 0; key < 1'000; ++key) {
        map.Add(key, key);
    }
    // Leaves five keys, 995 to 999. The hundred added below bring the count to 105.
    for (int key = 0; key < 995; ++key) {
        map.Remove(key);
    }
    // The next adds close the holes, in a table still sized for the burst.
    for (int key = 2'000; key < 2'100; ++key) {
        map.Add(key, key);
    }
    std::vector<int> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
        EXPECT_EQ(map.At(key), value);
    }
    ASSERT_EQ(keys.size(), 105U);
    // The survivors stay ahead of the newer keys.
    EXPECT_TRUE(std::ranges::equal(keys | std::views::take(5), std::vector{995, 996, 997, 998, 999}));
    EXPECT_FALSE(map.Contains(0));
    EXPECT_EQ(keys.back(), 2'099);
}

TEST(OrderedMap, KeepsFindingAndOrderingItsKeysThroughLongChurn) {
    MatchesAPlainListThroughChurn<Crowded>([](int value) { return Crowded{value}; });
    MatchesAPlainListThroughChurn<std::string>([](int value) { return "key " + std::to_string(value); });
}

} // namespace
