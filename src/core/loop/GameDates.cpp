/*
 * Does date arithmetic by converting dates to day counts and back, which takes care of month
 * lengths and leap years.
 */
#include "core/loop/GameDates.h"

namespace GameCore {

std::optional<GameDate> GameDates::FromYmd(int year, int month, int day) {
    // The chrono types hold unspecified values for numbers beyond their small ranges, so the
    // limits are tested before they are built.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    const GameDate date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                        std::chrono::day(static_cast<unsigned>(day))};
    // Catches days that the month lacks, such as 29 February 2023.
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

int GameDates::DayOfYear(GameDate date) {
    const std::chrono::sys_days first{date.year() / std::chrono::January / 1};
    // The difference is 0 on 1 January, hence the added 1: 1 March 2023 gives 59 + 1 = 60.
    return static_cast<int>((std::chrono::sys_days(date) - first).count()) + 1;
}

int GameDates::DaysInMonth(GameDate date) {
    return static_cast<int>(static_cast<unsigned>((date.year() / date.month() / std::chrono::last).day()));
}

int GameDates::DaysInYear(int year) {
    return std::chrono::year(year).is_leap() ? 366 : 365;
}

GameDate GameDates::AddDays(GameDate date, int days) {
    return GameDate(std::chrono::sys_days(date) + std::chrono::days(days));
}

std::chrono::days GameDates::DaysBetween(GameDate from, GameDate to) {
    // Negative when the second date is the earlier one.
    return std::chrono::sys_days(to) - std::chrono::sys_days(from);
}

}  // namespace GameCore
