/*
 * Spends charges and works out the remaining cooldown.
 */
#include "minigames/slots/guarantee/GuaranteeWinningLocker.h"

namespace SlotsIntegration {

void GuaranteeWinningLocker::ReportActivation() {
    if (!m_Charges->HasCharges() && IsRestored()) {
        // Refills only on use: with a maximum of 3, the count goes from 0 to 3, then to 2 below.
        m_Charges->Restore();
    }
    if (m_Charges->HasCharges()) {
        m_Charges->UseCharge(m_Time->IsAvailable() ? std::optional(m_Time->Now()) : std::nullopt);
    }
}

platform::TimeSpan GuaranteeWinningLocker::GetTimeRemains() const {
    const ProjectUtils::ServerDateTime now = m_Time->Now();
    const ProjectUtils::ServerDateTime end =
        m_Time->RestoreTime(m_Charges->LastActivationTime().value_or(now));
    // Clamped because IsRestored compares with exactly zero.
    return end > now ? end - now : platform::TimeSpan::zero();
}

}  // namespace SlotsIntegration
