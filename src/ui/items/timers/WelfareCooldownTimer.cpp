/*
 * Gives the periods left for one welfare item as days, read afresh on each call. IsActive is
 * derived from this value, so zero periods also turn the timer off.
 */
#include "ui/items/timers/WelfareCooldownTimer.h"

#include <utility>

#include "values/Assert.h"

namespace TimerView {

WelfareCooldownTimer::WelfareCooldownTimer(std::string itemName,
                                           std::shared_ptr<const WelfareSystem::ICooldownPeriods> cooldown)
    : m_ItemName(std::move(itemName)), m_Cooldown(std::move(cooldown)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

ProjectUtils::Duration WelfareCooldownTimer::PeriodsRemain() const {
    return ProjectUtils::Duration::Days(m_Cooldown->GetPeriods(m_ItemName));
}

}  // namespace TimerView
