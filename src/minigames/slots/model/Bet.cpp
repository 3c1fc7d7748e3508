/*
 * Keeps the chosen bet and fits it to limits that can move between calls.
 */
#include "minigames/slots/model/Bet.h"

namespace SlotsView {

using ProjectUtils::BigNumber;

Bet::Bet(di::Required<const ILimits> limits) : m_Limits(std::move(limits)) {
    ResetBet();
}

BigNumber Bet::ClampValue(BigNumber value) const {
    if (value > m_Limits->MaxValue()) {
        return m_Limits->MaxValue();
    }
    if (value < m_Limits->MinValue()) {
        return m_Limits->MinValue();
    }
    return value;
}

void Bet::StepBy(double steps) {
    const BigNumber step = m_Limits->Step();
    // With a step of 10, going up from 23 rounds 3.3 to 3 and gives 30. Clamping comes last, so a
    // limit off the step grid still holds.
    m_CurrentValue = ClampValue(step * (CurrentValue() / step + steps).Round());
}

}  // namespace SlotsView
