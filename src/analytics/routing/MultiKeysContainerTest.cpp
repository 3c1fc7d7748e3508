/*
 * Checks MultiKeysContainer through a table of lookups, and the sort order of its entries
 * directly. Each case builds a new index and compares the values found, order included.
 */
#include "analytics/routing/MultiKeysContainer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Statistics {
namespace {

using Keys = std::vector<std::string>;

struct IndexCase {
    const char* Name;
    // Value name -> its keys, in value order.
    std::vector<std::pair<std::string, Keys>> Values;
    Keys Asked;
    std::vector<std::string> Expected;
};

class MultiKeysContainerTest : public ::testing::TestWithParam<IndexCase> {};

// The values are their own names, and the keys getter looks them up in a map. Names must differ
// within a case, or a later one would replace the keys of an earlier one.
std::vector<std::string> Lookup(const IndexCase& c) {
    std::vector<std::string> values;
    std::map<std::string, Keys> keys;
    for (const auto& [name, valueKeys] : c.Values) {
        values.push_back(name);
        keys[name] = valueKeys;
    }
    MultiKeysContainer<std::string> index(values,
                                          [&keys](const std::string& value) { return keys.at(value); });
    // One key takes the string_view overload; any other count, zero included, takes the span
    // overload with its visited bits.
    return c.Asked.size() == 1 ? index.Get(c.Asked.front())
                               : index.Get(std::span<const std::string>(c.Asked));
}

TEST_P(MultiKeysContainerTest, GivesTheValuesOfTheKeysInValueOrder) {
    EXPECT_EQ(Lookup(GetParam()), GetParam().Expected);
}

// B has no keys and so serves them all: "x" finds A, B, C and "y" finds B, C, D.
const std::vector<std::pair<std::string, Keys>> Mixed{
    {"A", {"x"}}, {"B", {}}, {"C", {"x", "y"}}, {"D", {"y"}}};

// Asking for "y" then "x" gives B, C, D and then only A, as B and C were already visited. The
// unknown "z" matches no entry and falls back to the universal values, here B.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiKeysContainerTest,
    ::testing::Values(
        IndexCase{"OneKeyHoldsTheUniversalValueInPlace", Mixed, {"x"}, {"A", "B", "C"}},
        IndexCase{"SecondKey", Mixed, {"y"}, {"B", "C", "D"}},
        IndexCase{"SeveralKeysGiveTheFirstKeysValuesThenTheNewOnes", Mixed, {"y", "x"}, {"B", "C", "D", "A"}},
        IndexCase{"AnUnknownKeyGivesTheUniversalValuesAlone", Mixed, {"z"}, {"B"}},
        IndexCase{"NoValueWithKeysGivesEveryValue", {{"A", {}}, {"B", {}}}, {"x"}, {"A", "B"}},
        IndexCase{"NoUniversalValueAndAnUnknownKeyGivesNothing", {{"A", {"x"}}, {"B", {"y"}}}, {"z"}, {}},
        IndexCase{"NoKeysAskedGivesNothing", Mixed, {}, {}},
        IndexCase{"AKeyAskedTwiceAddsNothing", Mixed, {"x", "x"}, {"A", "B", "C"}},
        IndexCase{"KeysCompareByCase", {{"A", {"x"}}, {"B", {"X"}}}, {"X"}, {"B"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MultiKeysContainerEntryTest, OrdersNoKeyFirstThenKeysOrdinallyThenPosition) {
    using Entry = MultiKeysContainer<int>::Entry;
    // Position 5 is the highest here, yet this entry still sorts first: the missing key decides
    // before position does.
    const Entry none("", false, 0, 5);
    const Entry upper("B", true, 0, 0);
    const Entry lower("a", true, 0, 0);
    const Entry lowerLater("a", true, 0, 1);
    EXPECT_LT(none.CompareTo(upper), 0);
    EXPECT_LT(upper.CompareTo(lower), 0);  // "B" < "a" code unit by code unit
    EXPECT_LT(lower.CompareTo(lowerLater), 0);
    // The values 7 and 0 differ, but only key and position are compared.
    EXPECT_EQ(lower.CompareTo(Entry("a", true, 7, 0)), 0);
}

}  // namespace
}  // namespace Statistics
