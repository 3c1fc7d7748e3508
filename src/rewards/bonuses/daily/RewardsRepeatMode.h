#pragma once

namespace DailyBonus {

// What happens after the last step of the ladder.
enum class RewardsRepeatMode { DoNotRepeat = 0, RepeatLast = 1, Restart = 2 };

}  // namespace DailyBonus
