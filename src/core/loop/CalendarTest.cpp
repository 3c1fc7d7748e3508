#include "core/loop/Calendar.h"

#include <gtest/gtest.h>

#include "core/loop/GameDates.h"

namespace GameCore {
namespace {

GameDate D(int y, int m, int d) {
    return *GameDates::FromYmd(y, m, d);
}

TEST(GameDatesTest, DayArithmetic) {
    EXPECT_EQ(GameDates::DayOfYear(D(2024, 1, 1)), 1);
    EXPECT_EQ(GameDates::DayOfYear(D(2024, 12, 31)), 366);
    EXPECT_EQ(GameDates::DayOfYear(D(2023, 3, 1)), 60);
    EXPECT_EQ(GameDates::DaysInMonth(D(2024, 2, 10)), 29);
    EXPECT_EQ(GameDates::DaysInMonth(D(2023, 2, 10)), 28);
    EXPECT_EQ(GameDates::AddDays(D(2023, 12, 31), 1), D(2024, 1, 1));
    EXPECT_EQ(GameDates::DaysBetween(D(2024, 1, 10), D(2024, 1, 31)).count(), 21);
    EXPECT_EQ(GameDates::DaysBetween(MinGameDate, D(1, 1, 2)).count(), 1);
}

TEST(GameDatesTest, NumbersThatAreNoDayGiveNothing) {
    EXPECT_FALSE(GameDates::FromYmd(2023, 2, 29));
    EXPECT_FALSE(GameDates::FromYmd(2023, 0, 1));
    EXPECT_FALSE(GameDates::FromYmd(2023, 13, 1));
    EXPECT_FALSE(GameDates::FromYmd(2023, 1, 0));
    EXPECT_FALSE(GameDates::FromYmd(0, 1, 1));
    EXPECT_TRUE(GameDates::FromYmd(2024, 2, 29));
}

// The days of each calendar year from `from` on which the anniversary falls.
std::vector<GameDate> Anniversaries(GameDate start, int years) {
    Calendar calendar;
    calendar.Set(start, start);
    std::vector<GameDate> days;
    const int lastYear = GameDates::Year(start) + years;
    while (GameDates::Year(calendar.GetCurrentDate()) <= lastYear) {
        calendar.NextDay();
        if (calendar.IsBeginningOfYear()) {
            days.push_back(calendar.GetCurrentDate());
        }
    }
    return days;
}

TEST(CalendarTest, TheAnniversaryFallsOnTheStartDatesDayOfTheYear) {
    // Day 60 is 1 March in common years.
    EXPECT_EQ(Anniversaries(D(2024, 2, 29), 2), (std::vector<GameDate>{D(2025, 3, 1), D(2026, 3, 1)}));
    // 1 March of a common year (day 60) gives 29 February in a leap year.
    EXPECT_EQ(Anniversaries(D(2023, 3, 1), 1), (std::vector<GameDate>{D(2024, 2, 29)}));
    // 10 March of a common year (day 69) gives 9 March in a leap year.
    EXPECT_EQ(Anniversaries(D(2023, 3, 10), 1), (std::vector<GameDate>{D(2024, 3, 9)}));
}

TEST(CalendarTest, AStartOnTheLastDayOfALeapYearStillHasAnAnniversaryEveryYear) {
    EXPECT_EQ(Anniversaries(D(2024, 12, 31), 4),
              (std::vector<GameDate>{D(2025, 12, 31), D(2026, 12, 31), D(2027, 12, 31), D(2028, 12, 31)}));
}

TEST(CalendarTest, MonthStartsAndTheFirstDay) {
    Calendar calendar;
    calendar.Set(D(2023, 5, 31), D(2023, 5, 31));
    EXPECT_TRUE(calendar.IsBeginningOfYear());  // the very first day of a life
    EXPECT_FALSE(calendar.IsBeginningOfMonth());
    calendar.NextDay();
    EXPECT_TRUE(calendar.IsBeginningOfMonth());
    EXPECT_FALSE(calendar.IsBeginningOfYear());
    EXPECT_EQ(calendar.GetCurrentDate(), D(2023, 6, 1));
    EXPECT_EQ(calendar.GetTimeInGame().count(), 1);
}

}  // namespace
}  // namespace GameCore
