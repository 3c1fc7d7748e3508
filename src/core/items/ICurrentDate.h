#pragma once

#include <chrono>

namespace GameCore {

// A game date: whole days, Gregorian calendar.
using GameDate = std::chrono::year_month_day;

// The earliest representable date; it stands for "unknown" in the item records.
inline constexpr GameDate MinGameDate{std::chrono::year{1}, std::chrono::month{1}, std::chrono::day{1}};

// Today in the game (the calendar's current date).
class ICurrentDate {
public:
    virtual ~ICurrentDate() = default;
    virtual GameDate GetCurrentDate() const = 0;
};

}  // namespace GameCore
