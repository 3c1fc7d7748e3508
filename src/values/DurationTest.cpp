/*
 * Covers both directions between Duration and TimeSpan, and the special values at each end.
 * Equality on Duration compares amount and unit, so the expected values also fix which unit a
 * conversion picks. The conversion tables include saturation and truncation, and the last test
 * ties the two directions together.
 */
#include "values/Duration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProjectUtils {
namespace {

using namespace std::chrono_literals;
using Units = Duration::TimeUnits;
using DaySpan = std::chrono::duration<std::int64_t, std::ratio<86400>>;

// Only the amount decides these two states, so zero years is zero and 0xFFFFFFFF days is
// unlimited.
TEST(DurationTest, ZeroAndUnlimitedIgnoreTheUnit) {
    EXPECT_TRUE(Duration::Zero.IsZero());
    EXPECT_TRUE(Duration(0, Units::Years).IsZero());
    EXPECT_FALSE(Duration::Minutes(1).IsZero());
    EXPECT_TRUE(Duration::Unlimited.IsUnlimited());
    EXPECT_TRUE(Duration(0xFFFFFFFFu, Units::Days).IsUnlimited());
    EXPECT_FALSE(Duration(0x7FFFFFFFu, Units::Seconds).IsUnlimited());
    EXPECT_FALSE(Duration::Unlimited.IsZero());
}

TEST(DurationTest, ConvertsToTimeSpan) {
    struct Case {
        Duration duration;
        TimeSpan expected;
    };
    // 0xFFFFFFFE is the largest amount that is not the unlimited mark. As days it still fits the
    // span, but as years it is about 1.57e12 days, past the limit of about 1.07e11, and saturates.
    const std::vector<Case> cases{
        {Duration::Seconds(30), 30s},
        {Duration::Minutes(15), 15min},
        {Duration::Hours(2), 2h},
        {Duration::Days(7), DaySpan(7)},
        {Duration::Months(2), DaySpan(60)},
        {Duration::Years(1), DaySpan(365)},
        {Duration(0, Units::Months), TimeSpan::zero()},
        {Duration(0xFFFFFFFFu, Units::Seconds), TimeSpan::max()},
        {Duration(0xFFFFFFFFu, Units::Days), TimeSpan::max()},
        {Duration::Days(0xFFFFFFFEu), DaySpan(0xFFFFFFFEll)},
        // a month count whose day count passes 32 bits keeps its length
        {Duration::Months(0x10000000u), DaySpan(0x10000000ll * 30)},
        // beyond the span's range: as long as it gets
        {Duration::Years(0xFFFFFFFEu), TimeSpan::max()},
        {Duration(5, static_cast<Units>(9)), TimeSpan::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.duration.Value << " of unit " << static_cast<int>(c.duration.Units));
        EXPECT_EQ(c.duration.ToTimeSpan(), c.expected);
        // The explicit cast must agree with the named method.
        EXPECT_EQ(static_cast<TimeSpan>(c.duration), c.expected);
    }
}

TEST(DurationTest, FromTimeSpanTakesTheLargestUnitAndDropsTheRest) {
    struct Case {
        TimeSpan span;
        Duration expected;
    };
    // One millisecond below the maximum is no longer the unlimited span. It goes through the day
    // branch and is clamped to 0xFFFFFFFF days, which reports IsUnlimited yet differs from
    // Duration::Unlimited in its unit.
    const std::vector<Case> cases{
        {TimeSpan::max(), Duration::Unlimited},
        {TimeSpan::zero(), Duration::Zero},
        {25h, Duration::Days(1)},
        {DaySpan(2) + 23h, Duration::Days(2)},
        {23h + 59min, Duration::Hours(23)},
        {1h + 59min, Duration::Hours(1)},
        {59min + 59s, Duration::Minutes(59)},
        {90s, Duration::Minutes(1)},
        {59s, Duration::Seconds(59)},
        {500ms, Duration::Seconds(0)},
        {-5s, Duration::Zero},
        {TimeSpan::max() - 1ms, Duration(0xFFFFFFFFu, Units::Days)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span.count());
        EXPECT_EQ(Duration(c.span), c.expected);
    }
    EXPECT_TRUE(Duration(500ms).IsZero());
}

TEST(DurationTest, RoundTripsThroughTimeSpan) {
    // Each amount is below one of the next larger unit the constructor tries. 90 seconds would
    // come back as 1 minute, and 2 months as 60 days.
    for (const Duration d :
         {Duration::Seconds(45), Duration::Minutes(3), Duration::Hours(5), Duration::Days(40)}) {
        EXPECT_EQ(Duration(d.ToTimeSpan()), d);
    }
}

}  // namespace
}  // namespace ProjectUtils
