/*
 * Pins the walk order of SlotOrderedMap by putting and removing names and comparing what ForEach
 * visits with an expected list. Names turns the map into a plain vector, so a failure shows both
 * orders side by side.
 */
#include "core/items/SlotOrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameCore {
namespace {

std::vector<std::string> Names(const SlotOrderedMap<int>& map) {
    std::vector<std::string> names;
    map.ForEach([&](const std::string& name, int) { names.push_back(name); });
    return names;
}

TEST(SlotOrderedMapTest, WithoutRemovalsKeepsInsertionOrder) {
    SlotOrderedMap<int> map;
    // The names are put out of alphabetical order, so a map sorted by key would fail here with A,
    // B, C.
    map.Put("C", 1);
    map.Put("A", 2);
    map.Put("B", 3);
    EXPECT_EQ(Names(map), (std::vector<std::string>{"C", "A", "B"}));
}

TEST(SlotOrderedMapTest, NewNamesReuseTheLastFreedSlotFirst) {
    SlotOrderedMap<int> map;
    for (const char* name : {"A", "B", "C", "D"}) {
        map.Put(name, 0);
    }
    map.Remove("B");  // slot 1
    map.Remove("D");  // slot 3, freed last
    map.Put("E", 0);  // takes slot 3
    map.Put("F", 0);  // takes slot 1
    map.Put("G", 0);  // no free slot: a new one at the end
    EXPECT_EQ(Names(map), (std::vector<std::string>{"A", "F", "C", "E", "G"}));
}

TEST(SlotOrderedMapTest, ReplacingAHeldNameKeepsItsSlot) {
    SlotOrderedMap<int> map;
    map.Put("A", 1);
    map.Put("B", 2);
    EXPECT_FALSE(map.Put("A", 3));
    EXPECT_EQ(Names(map), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(*map.Find("A"), 3);
}

TEST(SlotOrderedMapTest, RemovedThenPutAgainTakesTheFreedSlotNotTheEnd) {
    SlotOrderedMap<int> map;
    map.Put("A", 0);
    map.Put("B", 0);
    map.Put("C", 0);
    map.Remove("A");
    map.Put("A", 0);
    EXPECT_EQ(Names(map), (std::vector<std::string>{"A", "B", "C"}));
    map.Remove("A");
    // D inherits slot 0 from A, so it is walked first although it was put last.
    map.Put("D", 0);
    EXPECT_EQ(Names(map), (std::vector<std::string>{"D", "B", "C"}));
}

TEST(SlotOrderedMapTest, ClearStartsAgainFromTheFirstSlot) {
    SlotOrderedMap<int> map;
    map.Put("A", 0);
    map.Put("B", 0);
    // Leaves slot 0 on the free list, so the test also covers that Clear empties that list; a
    // stale entry would send X to a slot that no longer exists.
    map.Remove("A");
    map.Clear();
    map.Put("X", 0);
    map.Put("Y", 0);
    EXPECT_EQ(Names(map), (std::vector<std::string>{"X", "Y"}));
    EXPECT_FALSE(map.Contains("B"));
    EXPECT_FALSE(map.Remove("B"));
}

}  // namespace
}  // namespace GameCore
