/*
 * Checks lookups by one key and by several keys in MultiKeysContainer, comparing the names of the
 * values found, in order. Build turns a list of handlers into a container whose keys are their
 * Kinds, and Names walks whichever view Get returns. The cases cover universal values, ordering,
 * duplicates, unknown keys and repeated or nested walks.
 */
#include "values/MultiKeysContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProjectUtils {
namespace {

struct Handler {
    std::string Name;
    std::vector<int> Kinds;
};
using HandlerPtr = std::shared_ptr<const Handler>;

// Serves both views: one ends with an iterator, the other with a sentinel, and a range-for accepts
// either.
template <typename TRange>
std::vector<std::string> Names(const TRange& range) {
    std::vector<std::string> names;
    for (const HandlerPtr& handler : range) {
        names.push_back(handler->Name);
    }
    return names;
}

// The position in the list becomes the value index that orders results. The local vector may go
// away on return because the entries hold their own copies of the handles.
MultiKeysContainer<int, HandlerPtr> Build(const std::vector<Handler>& handlers) {
    std::vector<HandlerPtr> values;
    for (const Handler& h : handlers) {
        values.push_back(std::make_shared<const Handler>(h));
    }
    return MultiKeysContainer<int, HandlerPtr>(values, [](const HandlerPtr& h) { return h->Kinds; });
}

using Names_ = std::vector<std::string>;

TEST(MultiKeysContainerTest, UniversalValuesComeWithEveryKey) {
    const auto container = Build({{"A", {1, 2}}, {"B", {}}, {"C", {2}}});
    EXPECT_EQ(Names(container.Get(1)), (Names_{"A", "B"}));
    // B declares no key, so it is entered under 1 and 2 with its index 1, which sorts it between A
    // (0) and C (2).
    EXPECT_EQ(Names(container.Get(2)), (Names_{"A", "B", "C"}));
    EXPECT_EQ(Names(container.Get(3)), (Names_{"B"}));
    EXPECT_EQ(Names(container.Get({2, 1})), (Names_{"A", "B", "C"}));
    // Nobody declared 3, so its group is the universal list, B. Key 1 then holds A and B, but B is
    // already marked, which leaves A.
    EXPECT_EQ(Names(container.Get({3, 1})), (Names_{"B", "A"}));
    EXPECT_EQ(Names(container.Get(std::vector<int>{1, 3, 2})), (Names_{"A", "B", "C"}));
}

TEST(MultiKeysContainerTest, ValuesKeepTheirGivenOrderWhateverTheKeys) {
    const auto container = Build({{"Z", {30}}, {"Y", {10, 30}}, {"X", {20, 30}}, {"W", {30, 10}}});
    EXPECT_EQ(Names(container.Get(30)), (Names_{"Z", "Y", "X", "W"}));
    EXPECT_EQ(Names(container.Get(10)), (Names_{"Y", "W"}));
    // Key 20 gives X, key 10 gives Y and W, and key 30 has just Z left to add.
    EXPECT_EQ(Names(container.Get({20, 10, 30})), (Names_{"X", "Y", "W", "Z"}));
}

TEST(MultiKeysContainerTest, UnknownKeysWithoutUniversalValuesGiveNothing) {
    const auto container = Build({{"A", {1}}, {"C", {2}}});
    EXPECT_TRUE(Names(container.Get(3)).empty());
    EXPECT_TRUE(container.Get(3).empty());
    // With no keys the walk starts at its end, so not even universal values would appear.
    EXPECT_TRUE(Names(container.Get(std::vector<int>{})).empty());
    EXPECT_TRUE(Names(container.Get({7, 8})).empty());
}

TEST(MultiKeysContainerTest, EmptyContainerGivesNothing) {
    const auto container = Build({});
    EXPECT_TRUE(Names(container.Get(1)).empty());
    EXPECT_TRUE(Names(container.Get({1, 2})).empty());
}

TEST(MultiKeysContainerTest, SeveralKeyWalksEachGiveTheirFullResult) {
    const auto container = Build({{"A", {1, 2}}, {"B", {2}}});
    // Each begin() starts with cleared visited bits, so one view can be walked again with the same
    // result.
    const auto walk = container.Get({1, 2});
    EXPECT_EQ(Names(walk), (Names_{"A", "B"}));
    EXPECT_EQ(Names(walk), (Names_{"A", "B"}));
    EXPECT_EQ(Names(container.Get({2, 1})), (Names_{"A", "B"}));
}

TEST(MultiKeysContainerTest, NestedSeveralKeyWalksDoNotDisturbEachOther) {
    const auto container = Build({{"A", {1, 2}}, {"B", {2}}, {"C", {1}}});
    Names_ outer;
    Names_ inner;
    for (const HandlerPtr& h : container.Get({1, 2})) {
        outer.push_back(h->Name);
        inner = Names(container.Get({2, 1}));
    }
    EXPECT_EQ(outer, (Names_{"A", "C", "B"}));
    EXPECT_EQ(inner, (Names_{"A", "B", "C"}));
}

TEST(MultiKeysContainerTest, AKeyDeclaredTwiceGivesTheValueOnce) {
    // The repeated 1 makes two entries with equal key and index, and the constructor drops the
    // second after sorting.
    const auto container = Build({{"A", {1, 1}}, {"B", {1}}});
    EXPECT_EQ(Names(container.Get(1)), (Names_{"A", "B"}));
}

TEST(MultiKeysContainerTest, TextKeysAndSharedValues) {
    const auto shared = std::make_shared<const Handler>(Handler{"Amplitude", {}});
    const std::vector<HandlerPtr> values{shared};
    // The getter ignores the empty Kinds, so this value is not universal and an undeclared key
    // finds nothing.
    const MultiKeysContainer<std::string, HandlerPtr> container(values, [](const HandlerPtr&) {
        return std::vector<std::string>{"amplitude", "firebase"};
    });
    ASSERT_EQ(container.Get(std::string("firebase")).size(), 1u);
    EXPECT_EQ(*container.Get(std::string("firebase")).begin(), shared);
    EXPECT_TRUE(container.Get(std::string("Firebase")).empty());
}

TEST(MultiKeysContainerTest, NeedsAKeysGetter) {
    const std::vector<HandlerPtr> values;
    EXPECT_THROW((MultiKeysContainer<int, HandlerPtr>(values, nullptr)), std::invalid_argument);
}

}  // namespace
}  // namespace ProjectUtils
