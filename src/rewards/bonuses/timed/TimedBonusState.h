/*
 * NotAvailable takes the default branch of BonusTextFormatter, which repeats the last countdown.
 */
#pragma once

namespace TimedBonusSystem {

enum class TimedBonusState { NotAvailable = 0, InProgress = 1, Collectable = 2 };

}  // namespace TimedBonusSystem
