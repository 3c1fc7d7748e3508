#pragma once

namespace DailyBonusView {

// The look of one day cell.
enum class Status { Idle = 0, Next = 1, Active = 2, ActivePassed = 3, Passed = 4 };

}  // namespace DailyBonusView
