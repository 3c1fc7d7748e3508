#pragma once

#include <chrono>
#include <optional>

#include "core/items/GameDate.h"

namespace GameCore {

// Day arithmetic on game dates.
class GameDates {
public:
    // Nothing when the numbers are not a real day (years 1..9999).
    static std::optional<GameDate> FromYmd(int year, int month, int day);

    static int Year(GameDate date) { return static_cast<int>(date.year()); }
    static int Month(GameDate date) { return static_cast<int>(static_cast<unsigned>(date.month())); }
    static int Day(GameDate date) { return static_cast<int>(static_cast<unsigned>(date.day())); }

    // 1 on 1 January.
    static int DayOfYear(GameDate date);
    static int DaysInMonth(GameDate date);
    static int DaysInYear(int year);

    static GameDate AddDays(GameDate date, int days);
    // Whole days from `from` to `to` (negative when `to` is earlier).
    static std::chrono::days DaysBetween(GameDate from, GameDate to);
    static bool IsSameMonth(GameDate a, GameDate b) { return a.year() == b.year() && a.month() == b.month(); }
};

}  // namespace GameCore
