/*
 * Pins where BigNumber departs from a plain double and where it follows one. Comparison, hashing
 * and sorting must agree on a single total order, with NaN lowest and equal to itself and both
 * zeros equal. Rounding, conversion to unsigned and arithmetic are checked at their edges: halves,
 * signed zeros, infinities and the 2^64 limit. Most cases sit in tables, traced so that a failure
 * shows its input.
 */
#include "values/BigNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <unordered_set>
#include <vector>

namespace ProjectUtils {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(BigNumberTest, ComparesInTheTotalOrderOfDoubles) {
    // The expected sign drives all the operators below, so one row such as {NaN, -Inf, -1} checks
    // both CompareTo overloads and the operators against each other.
    struct Case {
        double a;
        double b;
        int expected;
    };
    const std::vector<Case> cases{
        {1, 2, -1},    {2, 1, 1},          {5, 5, 0},       {0.0, -0.0, 0}, {-0.0, 0.0, 0},
        {NaN, NaN, 0}, {NaN, -1e308, -1},  {NaN, -Inf, -1}, {-Inf, NaN, 1}, {NaN, 0, -1},
        {0, NaN, 1},   {-Inf, -1e308, -1}, {Inf, 1e308, 1}, {-1, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        const BigNumber a(c.a);
        const BigNumber b(c.b);
        EXPECT_EQ(a.CompareTo(b), c.expected);
        EXPECT_EQ(a.CompareTo(c.b), c.expected);
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a != b, c.expected != 0);
        EXPECT_EQ(a < b, c.expected < 0);
        EXPECT_EQ(a <= b, c.expected <= 0);
        EXPECT_EQ(a > b, c.expected > 0);
        EXPECT_EQ(a >= b, c.expected >= 0);
        // The constructor from double is explicit, so these use the separate overload that takes a
        // double.
        EXPECT_EQ(a < c.b, c.expected < 0);
        EXPECT_EQ(a >= c.b, c.expected >= 0);
    }
}

// With plain doubles all three comparisons would be false; here NaN is ordered below zero, so the
// last one holds. Code testing for "less than zero" therefore catches NaN too.
TEST(BigNumberTest, NaNIsNeitherAboveNorAtZero) {
    const BigNumber nan(NaN);
    EXPECT_FALSE(nan > 0.0);
    EXPECT_FALSE(nan >= 0.0);
    EXPECT_TRUE(nan < 0.0);
}

TEST(BigNumberTest, EqualValuesHashAlike) {
    EXPECT_EQ(BigNumber(0.0).GetHashCode(), BigNumber(-0.0).GetHashCode());
    EXPECT_EQ(BigNumber(NaN).GetHashCode(), BigNumber(-NaN).GetHashCode());
    // A NaN with a different payload has different bits, so the hash must replace it with one
    // fixed NaN first.
    EXPECT_EQ(BigNumber(std::nan("1")).GetHashCode(), BigNumber(NaN).GetHashCode());

    std::unordered_set<BigNumber> set{BigNumber(0.0), BigNumber(-0.0), BigNumber(NaN), BigNumber(NaN),
                                      BigNumber(3)};
    // The two zeros merge and the two NaNs merge, which leaves 0, NaN and 3.
    EXPECT_EQ(set.size(), 3u);
}

TEST(BigNumberTest, SortsWithNaNFirst) {
    std::set<BigNumber> sorted{BigNumber(3), BigNumber(NaN), BigNumber(-Inf), BigNumber(0.0),
                               BigNumber(-0.0)};
    std::vector<BigNumber> expected{BigNumber(NaN), BigNumber(-Inf), BigNumber(0), BigNumber(3)};
    // Comparing the vectors works despite the NaN because BigNumber's own equality is used;
    // vectors of double would differ here.
    EXPECT_EQ(std::vector<BigNumber>(sorted.begin(), sorted.end()), expected);
}

TEST(BigNumberTest, RoundsHalvesToEven) {
    struct Case {
        double value;
        double expected;
    };
    // For -2.5 the floor is -3 and the rest 0.5; -3 is odd, so the result is -2.
    // 0.49999999999999994 guards against adding 0.5 and taking the floor, which would give 1.
    // 4503599627370497 is 2^52 + 1, where doubles have no fraction left and must come back
    // unchanged.
    const std::vector<Case> cases{
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {2.5000001, 3},
        {-1.5, -2},
        {0.49999999999999994, 0},
        {4503599627370497.0, 4503599627370497.0},
        {1e300, 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BigNumber(c.value).Round().ToDouble(), c.expected);
    }
    const BigNumber minusHalf = BigNumber(-0.5).Round();
    // The floor is -1 and the rest 0.5, so the result is 0 and takes the sign of the input. The
    // sign bit is tested directly because -0 equals 0 in any comparison.
    EXPECT_TRUE(std::signbit(minusHalf.ToDouble()));
    EXPECT_EQ(minusHalf, BigNumber(0));
    EXPECT_TRUE(std::isnan(BigNumber(NaN).Round().ToDouble()));
    EXPECT_EQ(BigNumber(Inf).Round().ToDouble(), Inf);
}

TEST(BigNumberTest, CeilAbsAndLog10) {
    const BigNumber ceil = BigNumber(-0.5).Ceil();
    EXPECT_TRUE(std::signbit(ceil.ToDouble()));
    EXPECT_EQ(ceil, BigNumber(0));
    EXPECT_EQ(BigNumber(1.0000001).Ceil().ToDouble(), 2);
    EXPECT_EQ(BigNumber(-3.25).Abs().ToDouble(), 3.25);
    EXPECT_EQ(BigNumber(1000).Log10(), 3);
    EXPECT_EQ(BigNumber(0).Log10(), -Inf);
    EXPECT_TRUE(std::isnan(BigNumber(-1).Log10()));
}

// Nothing traps or throws: a non-zero amount over zero gives infinity, and zero over zero gives
// NaN.
TEST(BigNumberTest, DivisionByZeroFollowsTheDouble) {
    EXPECT_EQ((BigNumber(10) / 0.0).ToDouble(), Inf);
    EXPECT_EQ((BigNumber(10) / BigNumber(0)).ToDouble(), Inf);
    EXPECT_TRUE(std::isnan((BigNumber(0) / 0.0).ToDouble()));
}

TEST(BigNumberTest, ArithmeticWithNumbersAndDoubles) {
    BigNumber a(10);
    EXPECT_EQ(a + BigNumber(5), BigNumber(15));
    EXPECT_EQ(a - 2.5, BigNumber(7.5));
    EXPECT_EQ(a * 3.0, BigNumber(30));
    EXPECT_EQ(a / BigNumber(4), BigNumber(2.5));
    EXPECT_EQ(-a, BigNumber(-10));
    a += BigNumber(1);
    a -= BigNumber(2);
    a *= BigNumber(2);
    a /= BigNumber(3);
    // The steps run 10, 11, 9, 18 and then 6, all exact in a double.
    EXPECT_EQ(a, BigNumber(6));
    EXPECT_EQ(BigNumber::Zero, BigNumber());
    EXPECT_EQ(BigNumber().ToDouble(), 0.0);
}

TEST(BigNumberTest, ToUnsignedLongTruncatesAndClamps) {
    struct Case {
        double value;
        std::uint64_t expected;
    };
    // The literal 9007199254740993 is 2^53 + 1, which no double can hold, so it is already 2^53
    // before the conversion. The last double below 2^64 converts exactly, while 2^64 itself is
    // clamped because casting it would be undefined.
    const std::vector<Case> cases{
        {0, 0},
        {12.99, 12},
        {9007199254740993.0, 9007199254740992ull},
        {18446744073709549568.0, 18446744073709549568ull},  // the greatest double below 2^64
        {18446744073709551616.0, std::numeric_limits<std::uint64_t>::max()},
        {Inf, std::numeric_limits<std::uint64_t>::max()},
        {-5, 0},
        {NaN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BigNumber(c.value).ToUnsignedLong(), c.expected);
    }
}

}  // namespace
}  // namespace ProjectUtils
