/*
 * Puts one month's expenses into the pot when a day step lands on a month's first day.
 */
#include "minigames/slots/jackpot/BigWinGameComponent.h"

#include "core/loop/Calendar.h"

namespace SlotsIntegration {

void BigWinGameComponent::NextDay(GameCore::Calendar& calendar) {
    if (calendar.IsBeginningOfMonth()) {
        m_BigWin->Increase(m_Payments->GetMonthlyExpenses());
    }
}

}  // namespace SlotsIntegration
