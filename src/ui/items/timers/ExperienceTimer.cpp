/*
 * Counts the months of experience in one item against a fixed duration. Nothing is cached: each
 * query reads the reporter and the inventory afresh, so a month reported by Activate shows in the
 * next call.
 */
#include "ui/items/timers/ExperienceTimer.h"

#include "values/Assert.h"

namespace TimerView {

ExperienceTimer::ExperienceTimer(std::string itemName, std::shared_ptr<const GameCore::Inventory> inventory,
                                 std::shared_ptr<GameCore::IExperienceReporter> experience,
                                 std::uint32_t duration)
    : m_ItemName(std::move(itemName)),
      m_Inventory(std::move(inventory)),
      m_Experience(std::move(experience)),
      m_Duration(duration) {
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotNull(m_Experience);
    DebugUtils::Assert::IsTrue(m_Duration != 0);
}

// With no month reported yet, holding the item decides; after that the count alone does, held or
// not. With a duration of 6 the timer is active at 5 and off at 6.
bool ExperienceTimer::IsActive() const {
    std::uint32_t periods = m_Experience->GetPeriods(m_ItemName);
    return periods == 0 ? m_Inventory->HasItem(m_ItemName) : periods < m_Duration;
}

// The comparison guards the unsigned subtraction: 7 periods out of 6 would wrap around instead of
// giving zero.
ProjectUtils::Duration ExperienceTimer::PeriodsRemain() const {
    std::uint32_t periods = m_Experience->GetPeriods(m_ItemName);
    return periods < m_Duration ? ProjectUtils::Duration::Months(m_Duration - periods)
                                : ProjectUtils::Duration::Zero;
}

// Unlike IsActive, needs the item held even after months have been counted.
bool ExperienceTimer::IsAvailable() const {
    return m_Inventory->HasItem(m_ItemName) && m_Experience->GetPeriods(m_ItemName) < m_Duration;
}

void ExperienceTimer::Activate() {
    m_Experience->ReportItem(m_ItemName, 1);
}

}  // namespace TimerView
