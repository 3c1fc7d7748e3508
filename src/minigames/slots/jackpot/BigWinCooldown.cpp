/*
 * Measures the time since the last big win against the cooldown; at exactly the full duration
 * nothing remains.
 */
#include "minigames/slots/jackpot/BigWinCooldown.h"

namespace SlotsIntegration {

bool BigWinCooldown::IsJackPotAvailable() const {
    // Without an available clock the answer is no, and the time is not read.
    return m_Time->IsAvailable() && m_Time->GetCurrentTime() - m_LastBigWinTime >= m_CooldownDuration;
}

platform::TimeSpan BigWinCooldown::GetRemainTime() const {
    const platform::TimeSpan passed = m_Time->GetCurrentTime() - m_LastBigWinTime;
    return passed < m_CooldownDuration ? m_CooldownDuration - passed : platform::TimeSpan::zero();
}

}  // namespace SlotsIntegration
