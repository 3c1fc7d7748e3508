/*
 * Derives the bonus state from a server timer and counts collections; the state itself is not
 * stored.
 */
#include "rewards/bonuses/extra/ExtraBonus.h"

#include "values/Assert.h"

namespace ExtraBonusSystem {

ExtraBonus::ExtraBonus(std::shared_ptr<ProjectUtils::ServerTimer> timer) : m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Timer);
}

ExtraBonusState ExtraBonus::GetState() const {
    // Checked first, so an unsynced timer is never reported as finished or running.
    if (!m_Timer->IsSynced()) {
        return ExtraBonusState::NotAvailable;
    }
    return m_Timer->IsFinished() ? ExtraBonusState::Collectable : ExtraBonusState::InProgress;
}

void ExtraBonus::Collect() {
    ++m_Counter;
    m_Timer->Start();
}

// The counter keeps its value, and an unsynced timer is left alone.
void ExtraBonus::Reset() {
    if (m_Timer->IsSynced()) {
        m_Timer->Start();
    }
}

}  // namespace ExtraBonusSystem
