/*
 * Derives the state from the server timer on demand, so it can't drift from the clock.
 */
#include "rewards/bonuses/timed/TimedBonus.h"

#include "values/Assert.h"

namespace TimedBonusSystem {

TimedBonus::TimedBonus(std::shared_ptr<ProjectUtils::ServerTimer> timer) : m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Timer);
}

TimedBonusState TimedBonus::GetState() const {
    if (!m_Timer->IsSynced()) {
        return TimedBonusState::NotAvailable;
    }
    return m_Timer->IsFinished() ? TimedBonusState::Collectable : TimedBonusState::InProgress;
}

// Does not check the state: the caller must, as TimedBonusActivator::Activate() does.
void TimedBonus::Collect() {
    ++m_Counter;
    // The new period runs from now, so time spent overdue is not carried over.
    m_Timer->Start();
}

void TimedBonus::Reset() {
    if (m_Timer->IsSynced()) {
        m_Timer->Start();
    }
}

}  // namespace TimedBonusSystem
