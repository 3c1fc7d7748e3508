/*
 * Tests the fake clocks on exact values and the system clocks on relations that hold at any
 * moment. The calendar conversion of FakeLocalClock is checked first against fixed dates, and the
 * test of the real wall clock then uses it to turn local fields back into seconds.
 */
#include "platform/Clocks.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include "platform/testing/FakeClocks.h"

namespace platform {
namespace {

using testing::FakeLocalClock;

struct CalendarCase {
    std::int64_t Seconds;
    LocalDateTime DateTime;
};

class FakeLocalClockCalendarTest : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(FakeLocalClockCalendarTest, ConvertsBothWays) {
    EXPECT_EQ(FakeLocalClock::ToDateTime(GetParam().Seconds), GetParam().DateTime);
    EXPECT_EQ(FakeLocalClock::ToSeconds(GetParam().DateTime), GetParam().Seconds);
}

// The dates sit on calendar edges: -1 falls before the epoch, where rounding toward zero would go
// wrong; 2000 is a leap year although divisible by 100, while 2100 is not; the 2024 cases cross
// the end of February and of the year.
INSTANTIATE_TEST_SUITE_P(Cases, FakeLocalClockCalendarTest,
                         ::testing::Values(CalendarCase{0, {1970, 1, 1, 0, 0, 0}},
                                           CalendarCase{-1, {1969, 12, 31, 23, 59, 59}},
                                           CalendarCase{951782400, {2000, 2, 29, 0, 0, 0}},
                                           CalendarCase{1709251199, {2024, 2, 29, 23, 59, 59}},
                                           CalendarCase{1709251200, {2024, 3, 1, 0, 0, 0}},
                                           CalendarCase{4107542400, {2100, 3, 1, 0, 0, 0}},
                                           CalendarCase{1735689599, {2024, 12, 31, 23, 59, 59}}));

TEST(FakeLocalClockTest, LocalDateFollowsOffsetAndAdvance) {
    FakeLocalClock clock;
    clock.SetUtcOffset(2 * 3600);
    clock.SetLocal({2024, 2, 29, 23, 59, 59});

    // Local time runs two hours ahead of UTC here, so the UTC count is 7200 lower: 1709243999. One
    // more second moves the local date past the leap day to 1 March.
    EXPECT_EQ(clock.UnixSeconds(), 1709251199 - 2 * 3600);
    clock.Advance(1);
    EXPECT_EQ(clock.Now(), (LocalDateTime{2024, 3, 1, 0, 0, 0}));
    EXPECT_EQ(clock.UnixSeconds(), 1709251200 - 2 * 3600);
}

TEST(FakeClocksTest, RealAndBootClocksMoveOnlyWhenTold) {
    testing::FakeRealClock real(10);
    testing::FakeBootClock boot(100);
    real.Advance(0.5);
    boot.Advance(2);
    EXPECT_DOUBLE_EQ(real.Now(), 10.5);
    EXPECT_DOUBLE_EQ(boot.SecondsSinceBoot(), 102);
    // Unlike the system clock, the fake may be set back, here from 10.5 to 1.
    real.Set(1);
    EXPECT_DOUBLE_EQ(real.Now(), 1);
}

TEST(SystemClocksTest, LocalClockAgreesWithUnixSecondsInUtc) {
    const char* oldZone = getenv("TZ");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    std::string saved = oldZone ? oldZone : "";
    // ToSeconds knows no time zone, so local fields match Unix seconds only when the local zone is
    // UTC.
    setenv("TZ", "UTC", 1);
    tzset();

    SystemLocalClock clock;
    std::int64_t before = clock.UnixSeconds();
    LocalDateTime now = clock.Now();
    std::int64_t after = clock.UnixSeconds();
    std::int64_t seconds = FakeLocalClock::ToSeconds(now);
    // Reading the Unix time on both sides allows for a second passing between the calls.
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);

    // The zone belongs to the whole process, so it is put back for later tests. A variable that
    // was unset is removed, as an empty TZ is not the same as none.
    if (oldZone) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(SystemClocksTest, MonotonicClocksDoNotGoBack) {
    SystemRealClock real;
    SystemBootClock boot;
    double realBefore = real.Now();
    double bootBefore = boot.SecondsSinceBoot();
    EXPECT_GT(bootBefore, 0);
    // Equality is allowed, since two quick reads may return the same tick.
    EXPECT_GE(real.Now(), realBefore);
    EXPECT_GE(boot.SecondsSinceBoot(), bootBefore);
}

}  // namespace
}  // namespace platform
