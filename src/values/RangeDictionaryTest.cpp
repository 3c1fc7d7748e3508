/*
 * Pins down how RangeDictionary and RangeArray place keys and answer lookups, both of which rest
 * on the same binary search. The dictionary tests cover the default below the first key, insertion
 * in mixed order and repeated keys; the array tests cover both ways of closing a range. Keys range
 * from plain integers to BigNumber, Decimal, durations and a local record, since the search asks
 * no more of a key than a "less" comparison.
 */
#include "values/RangeDictionary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "values/BigNumber.h"
#include "values/Decimal.h"
#include "values/RangeArray.h"

namespace ProjectUtils {
namespace {

TEST(RangeDictionaryTest, EmptyGivesTheDefault) {
    const RangeDictionary<int, std::string> empty;
    EXPECT_EQ(empty.Get(0), "");
    EXPECT_EQ(empty.Get(-100), "");
    const RangeDictionary<std::uint32_t, double> numbers;
    EXPECT_EQ(numbers.Get(5), 0.0);
}

TEST(RangeDictionaryTest, GivesTheValueOfTheGreatestKeyNotAbove) {
    // The same three pairs in three insertion orders must answer alike, because Add puts each pair
    // at its sorted place.
    const std::vector<std::vector<std::pair<int, std::string>>> orders{
        {{0, "A"}, {5, "B"}, {10, "C"}},
        {{10, "C"}, {5, "B"}, {0, "A"}},
        {{5, "B"}, {0, "A"}, {10, "C"}},
    };
    for (const auto& order : orders) {
        RangeDictionary<int, std::string> map;
        for (const auto& [key, value] : order) {
            map.Add(key, value);
        }
        // The first key differs between the orders (0, 10, 5), so it names the failing one.
        SCOPED_TRACE(order.front().first);
        const std::vector<std::pair<int, std::string>> expected{
            {-1, ""}, {0, "A"}, {4, "A"}, {5, "B"}, {9, "B"}, {10, "C"}, {1000, "C"},
        };
        for (const auto& [key, value] : expected) {
            EXPECT_EQ(map.Get(key), value) << "key " << key;
        }
    }
}

TEST(RangeDictionaryTest, BelowTheSmallestKeyGivesTheDefault) {
    RangeDictionary<std::uint32_t, std::string> map;
    map.Add(1, "MegaManager1");
    map.Add(5, "MegaManager2");
    EXPECT_EQ(map.Get(0), "");
    EXPECT_EQ(map.Get(1), "MegaManager1");
}

TEST(RangeDictionaryTest, RepeatedKeysFollowTheSearch) {
    // Each add of a known key goes right after the first equal pair the halving meets, which stores
    // a, c, b; a lookup of the key itself meets the middle pair, a lookup above it takes the last.
    RangeDictionary<int, std::string> map;
    map.Add(5, "a");
    map.Add(5, "b");
    // With a, b stored, the search looks at index 0 first and finds an equal key there, so c is
    // inserted at index 1, before b.
    map.Add(5, "c");
    EXPECT_EQ(map.Get(5), "c");
    EXPECT_EQ(map.Get(6), "b");
    EXPECT_EQ(map.Get(4), "");
}

TEST(RangeDictionaryTest, BigNumberKeys) {
    RangeDictionary<BigNumber, std::string> icons;
    icons.Add(BigNumber(0), "Coins1");
    icons.Add(BigNumber(1000), "Coins2");
    icons.Add(BigNumber(1e6), "Coins3");
    EXPECT_EQ(icons.Get(BigNumber(0)), "Coins1");
    // Negative zero must hit the key 0: if it compared as less, the lookup would fall below the
    // first key and give the default.
    EXPECT_EQ(icons.Get(BigNumber(-0.0)), "Coins1");
    EXPECT_EQ(icons.Get(BigNumber(999.99)), "Coins1");
    EXPECT_EQ(icons.Get(BigNumber(1000)), "Coins2");
    EXPECT_EQ(icons.Get(BigNumber(1e300)), "Coins3");
    EXPECT_EQ(icons.Get(BigNumber(-1)), "");
}

TEST(RangeDictionaryTest, TimeSpanKeysAndRecordValues) {
    struct Period {
        int Days = 0;
        double Health = 0;
        double Happiness = 0;
    };
    using namespace std::chrono_literals;
    RangeDictionary<std::chrono::seconds, Period> map;
    map.Add(60s, {30, 1, 2});
    // 59s lies below the only key, so Get returns a default-built Period; its member initialisers
    // make Days 0.
    EXPECT_EQ(map.Get(59s).Days, 0);
    EXPECT_EQ(map.Get(3600s).Health, 1);
}

TEST(RangeArrayTest, EmptyArray) {
    const RangeArray<std::uint32_t> empty;
    EXPECT_EQ(empty.BoundsCount(), 0);
    // With no bounds the search reports position 0 and no hit, which the left-closed index turns
    // into -1 and the right-closed one keeps as 0.
    EXPECT_EQ(empty.GetLeftClosedRangeIndex(5), -1);
    EXPECT_EQ(empty.GetRightClosedRangeIndex(5), 0);
}

TEST(RangeArrayTest, LeftAndRightClosedRanges) {
    RangeArray<std::uint32_t> bounds;
    bounds.AddBound(20);
    bounds.AddBound(30);
    bounds.AddBound(10);
    bounds.AddBound(20);
    EXPECT_EQ(bounds.BoundsCount(), 3);
    EXPECT_EQ(std::vector<std::uint32_t>(bounds.begin(), bounds.end()),
              (std::vector<std::uint32_t>{10, 20, 30}));
    struct Case {
        std::uint32_t key;
        int left;
        int right;
    };
    // The two indexes agree on a bound and differ by one elsewhere. For 20 the search hits
    // position 1 and both give 1; for 29 it misses at position 2, so left is 1 and right is 2.
    const std::vector<Case> cases{
        {5, -1, 0}, {10, 0, 0}, {15, 0, 1}, {20, 1, 1}, {29, 1, 2}, {30, 2, 2}, {100, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(bounds.GetLeftClosedRangeIndex(c.key), c.left);
        EXPECT_EQ(bounds.GetRightClosedRangeIndex(c.key), c.right);
    }
}

TEST(RangeArrayTest, DecimalAndRecordBounds) {
    RangeArray<Decimal> cohorts;
    for (int bound : {6, 10, 30, 50}) {
        cohorts.AddBound(Decimal(bound));
    }
    Decimal total;
    // 6.00 must equal the bound 6 in spite of its extra digits, so it still belongs to range 0;
    // 6.01 is the first step beyond it.
    ASSERT_TRUE(Decimal::TryParse("6.00", total));
    EXPECT_EQ(cohorts.GetRightClosedRangeIndex(total), 0);
    ASSERT_TRUE(Decimal::TryParse("6.01", total));
    EXPECT_EQ(cohorts.GetRightClosedRangeIndex(total), 1);

    struct Milestone {
        std::uint32_t Invitations;
        std::string Reward;
        // The only comparison the record offers. Two milestones count as equal when neither is
        // less, so Reward plays no part.
        bool operator<(const Milestone& other) const { return Invitations < other.Invitations; }
    };
    RangeArray<Milestone> milestones;
    milestones.AddBound({5, "Car"});
    milestones.AddBound({1, "Coins"});
    // Same Invitations as "Car", so this bound is dropped and the earlier record stays.
    milestones.AddBound({5, "Other"});
    EXPECT_EQ(milestones.BoundsCount(), 2);
    EXPECT_EQ(milestones.begin()->Reward, "Coins");
    EXPECT_EQ(milestones.GetLeftClosedRangeIndex({3, ""}), 0);
}

}  // namespace
}  // namespace ProjectUtils
