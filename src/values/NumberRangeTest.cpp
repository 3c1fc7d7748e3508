/*
 * Checks ConvertInRange at the edges of its target types: integer to integer, floating to integer,
 * and conversions to floating types. A value that does not fit must come back as nullopt rather
 * than wrapped, so most inputs sit on a limit or just past it.
 */
#include "values/NumberRange.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace ProjectUtils {
namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(NumberRangeTest, IntegersOutsideTheTargetAreNone) {
    // The largest int32 is 2147483647; a plain cast would wrap this input to -1294967296.
    EXPECT_EQ(ConvertInRange<std::int32_t>(std::uint64_t{3000000000}), std::nullopt);
    EXPECT_EQ(ConvertInRange<std::int32_t>(std::int64_t{-2147483649}), std::nullopt);
    EXPECT_EQ(ConvertInRange<std::uint32_t>(std::int64_t{-1}), std::nullopt);
    // Source and target have the same width, so the sign alone rules this out; a cast would give
    // the largest uint64.
    EXPECT_EQ(ConvertInRange<std::uint64_t>(std::int64_t{-1}), std::nullopt);
    EXPECT_EQ(ConvertInRange<std::int64_t>(std::numeric_limits<std::uint64_t>::max()), std::nullopt);
    EXPECT_EQ(ConvertInRange<std::uint8_t>(std::uint64_t{256}), std::nullopt);
}

TEST(NumberRangeTest, IntegersInsideTheTargetKeepTheirValue) {
    EXPECT_EQ(ConvertInRange<std::int32_t>(std::uint64_t{2147483647}), 2147483647);
    EXPECT_EQ(ConvertInRange<std::int32_t>(std::int64_t{-2147483648}),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ConvertInRange<std::uint32_t>(std::uint64_t{4294967295}), 4294967295u);
    EXPECT_EQ(ConvertInRange<std::uint64_t>(std::numeric_limits<std::uint64_t>::max()),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(ConvertInRange<std::uint8_t>(std::int64_t{0}), 0);
}

// One input with the result expected from each of three integer targets, where nullopt means
// refused.
struct FloatingCase {
    double Value;
    std::optional<std::int64_t> AsInt64;
    std::optional<std::int32_t> AsInt32;
    std::optional<std::uint32_t> AsUInt32;
};

TEST(NumberRangeTest, FloatingValuesGoToIntegersOnlyWithinTheirRange) {
    // The fraction is dropped before the bounds are tested. So 2147483647.9 becomes 2147483647 and
    // fits int32, -2147483648.5 lands on its minimum, and -0.5 becomes zero, which even an
    // unsigned type takes. NaN fails both comparisons and is refused.
    const FloatingCase cases[] = {
        {1e300, std::nullopt, std::nullopt, std::nullopt},
        {-1e300, std::nullopt, std::nullopt, std::nullopt},
        {Nan, std::nullopt, std::nullopt, std::nullopt},
        {Infinity, std::nullopt, std::nullopt, std::nullopt},
        {-Infinity, std::nullopt, std::nullopt, std::nullopt},
        // 2^63 is the first double past int64.
        {9223372036854775808.0, std::nullopt, std::nullopt, std::nullopt},
        {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min(), std::nullopt, std::nullopt},
        {2147483648.0, 2147483648, std::nullopt, 2147483648u},
        {2147483647.9, 2147483647, 2147483647, 2147483647u},
        {-2147483648.5, -2147483648, std::numeric_limits<std::int32_t>::min(), std::nullopt},
        {4294967296.0, 4294967296, std::nullopt, std::nullopt},
        {-0.5, 0, 0, 0u},
        {-1.0, -1, -1, std::nullopt},
        {12.75, 12, 12, 12u},
    };
    for (const FloatingCase& c : cases) {
        // Adds the input to a failure message, as the rows share the same three expectations.
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(ConvertInRange<std::int64_t>(c.Value), c.AsInt64);
        EXPECT_EQ(ConvertInRange<std::int32_t>(c.Value), c.AsInt32);
        EXPECT_EQ(ConvertInRange<std::uint32_t>(c.Value), c.AsUInt32);
    }
}

TEST(NumberRangeTest, FloatingTargetsTakeWhatTheyCanHold) {
    // Being in range does not mean being exact: a double rounds this integer to 2^64, and so does
    // the literal.
    EXPECT_EQ(ConvertInRange<double>(std::numeric_limits<std::uint64_t>::max()), 18446744073709551615.0);
    EXPECT_EQ(ConvertInRange<double>(1e300), 1e300);
    EXPECT_EQ(ConvertInRange<float>(1e300), std::nullopt);
    // The limit is compared with the absolute value, so large negative numbers are refused too.
    EXPECT_EQ(ConvertInRange<float>(-1e39), std::nullopt);
    EXPECT_EQ(ConvertInRange<float>(0.5), 0.5f);
    // Infinity is not finite, so it skips the limit test and is cast as it is.
    EXPECT_EQ(ConvertInRange<float>(Infinity), std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace ProjectUtils
