/*
 * Derives the bonus state from a server timer: collecting counts up and restarts the wait, while
 * resetting restarts it without counting.
 */
#include "rewards/bonuses/special/SpecialBonus.h"

#include "values/Assert.h"

namespace SpecialBonusSystem {

SpecialBonus::SpecialBonus(std::shared_ptr<ProjectUtils::ServerTimer> timer) : m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Timer);
}

SpecialBonusState SpecialBonus::GetState() const {
    // Checked first, so an unsynced timer is never reported as finished.
    if (!m_Timer->IsSynced()) {
        return SpecialBonusState::NotAvailable;
    }
    return m_Timer->IsFinished() ? SpecialBonusState::Collectable : SpecialBonusState::InProgress;
}

void SpecialBonus::Collect() {
    ++m_Counter;
    m_Timer->Start();
}

void SpecialBonus::Reset() {
    if (m_Timer->IsSynced()) {
        m_Timer->Start();
    }
}

}  // namespace SpecialBonusSystem
