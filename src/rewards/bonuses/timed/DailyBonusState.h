/*
 * BonusTextFormatter switches on the names InProgress and Collectable, so they must stay.
 */
#pragma once

namespace TimedBonusSystem {

enum class DailyBonusState { NotAvailable = 0, InProgress = 1, Collectable = 2 };

}  // namespace TimedBonusSystem
