#pragma once

#include <chrono>
#include <optional>

#include "core/items/ICurrentDate.h"

namespace GameCore {

// Day arithmetic on game dates.
namespace GameDates {

// Nothing when the numbers are not a real day (years 1..9999).
std::optional<GameDate> FromYmd(int year, int month, int day);

inline int Year(GameDate date) {
    return static_cast<int>(date.year());
}
inline int Month(GameDate date) {
    return static_cast<int>(static_cast<unsigned>(date.month()));
}
inline int Day(GameDate date) {
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

// 1 on 1 January.
int DayOfYear(GameDate date);
int DaysInMonth(GameDate date);
int DaysInYear(int year);

GameDate AddDays(GameDate date, int days);
// Whole days from `from` to `to` (negative when `to` is earlier).
std::chrono::days DaysBetween(GameDate from, GameDate to);
inline bool IsSameMonth(GameDate a, GameDate b) {
    return a.year() == b.year() && a.month() == b.month();
}

}  // namespace GameDates
}  // namespace GameCore
