#pragma once

namespace DailyBonus {

// What a gap of more than one day does to the ladder.
enum class DaysMissingMode { Ignore = 0, Restart = 1 };

}  // namespace DailyBonus
