#pragma once

#include <chrono>

namespace GameCore {

// A game date: whole days, Gregorian calendar.
using GameDate = std::chrono::year_month_day;

// The earliest representable date; it stands for "unknown" in the item records.
inline constexpr GameDate MinGameDate{std::chrono::year{1}, std::chrono::month{1}, std::chrono::day{1}};

}  // namespace GameCore
