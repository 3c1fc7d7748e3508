/*
 * Names what ExtraBonus::GetState reports: timer unsynced, running or finished.
 */
#pragma once

namespace ExtraBonusSystem {

enum class ExtraBonusState { NotAvailable = 0, InProgress = 1, Collectable = 2 };

}  // namespace ExtraBonusSystem
