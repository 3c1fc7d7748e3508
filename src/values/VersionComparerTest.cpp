/*
 * Checks the ordering of dotted version texts and the removal of everything from the second dot
 * on. The comparer is used in two ways, through Compare for a signed result and as a function
 * object for std::sort, with plain strings and with optional ones.
 */
#include "values/VersionComparer.h"
#include "values/VersionUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ProjectUtils {
namespace {

TEST(VersionComparerTest, ComparesPartsAsNumbers) {
    struct Case {
        std::string a;
        std::string b;
        int expected;
    };
    // Empty parts read as 0, which is why "1..2" equals "1.0.2" and an empty text equals "0".
    const std::vector<Case> cases{
        {"1.9.0", "1.7.6", 1},    {"1.7.6", "1.9.0", -1}, {"1.7.6", "1.7.6", 0},
        {"1.7", "1.7.0.0", 0},    {"1.07", "1.7", 0},     {"1.10", "1.9", 1},
        {"1.2", "1.2.0", 0},      {"2", "1.99.99", 1},    {"", "0", 0},
        {"", "0.0.1", -1},        {"1..2", "1.0.2", 0},   {"1.", "1", 0},
        {"1.7.6", "1.7.6.1", -1}, {"10.0", "9.9", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        EXPECT_EQ(VersionComparer::Compare(c.a, c.b), c.expected);
        // Swapping the arguments must flip the sign, which sorting relies on.
        EXPECT_EQ(VersionComparer::Compare(c.b, c.a), -c.expected);
    }
}

TEST(VersionComparerTest, OddCharactersNeverFail) {
    EXPECT_NO_THROW(VersionComparer::Compare("1.x.3", "1.2.3"));
    // The long number overflows 32 bits and wraps around, so only the absence of an exception is
    // checked, not the order.
    EXPECT_NO_THROW(VersionComparer::Compare("99999999999999999999", "1"));
    EXPECT_EQ(VersionComparer::Compare("1.a", "1.a"), 0);
}

TEST(VersionComparerTest, SortsWithMissingVersionsFirst) {
    std::vector<std::optional<std::string>> versions{"1.10", std::nullopt, "1.9", "1.9.1"};
    // The optional overload puts nullopt before every text and treats two of them as equal, as a
    // strict ordering needs.
    std::sort(versions.begin(), versions.end(), VersionComparer{});
    const std::vector<std::optional<std::string>> expected{std::nullopt, "1.9", "1.9.1", "1.10"};
    EXPECT_EQ(versions, expected);

    const std::optional<std::string> none;
    const std::optional<std::string> some = "1.0";
    EXPECT_EQ(VersionComparer::Compare(none, some), -1);
    EXPECT_EQ(VersionComparer::Compare(some, none), 1);
    EXPECT_EQ(VersionComparer::Compare(none, none), 0);

    std::vector<std::string> texts{"2.0", "1.10", "1.9"};
    std::sort(texts.begin(), texts.end(), VersionComparer{});
    EXPECT_EQ(texts, (std::vector<std::string>{"1.9", "1.10", "2.0"}));
}

TEST(VersionUtilsTest, RemovesThePatchPart) {
    struct Case {
        std::string version;
        std::string expected;
    };
    // In "1..3" the second dot directly follows the first, so the first dot stays in the result.
    const std::vector<Case> cases{
        {"1.9.3", "1.9"}, {"1.9.3.4", "1.9"}, {"1.9", "1.9"}, {"2", "2"}, {"", ""}, {"1..3", "1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(VersionUtils::RemovePatchPart(c.version), c.expected);
    }
}

}  // namespace
}  // namespace ProjectUtils
