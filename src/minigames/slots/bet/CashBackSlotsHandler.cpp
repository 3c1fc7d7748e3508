/*
 * Sets up the handler with the cash back it fills and a share that must be above zero.
 */
#include "minigames/slots/bet/CashBackSlotsHandler.h"

#include "values/Assert.h"

namespace SlotsIntegration {

CashBackSlotsHandler::CashBackSlotsHandler(std::shared_ptr<CashBack> cashBack, double multiplier)
    : m_CashBack(std::move(cashBack)), m_Multiplier(multiplier) {
    DebugUtils::Assert::IsTrue(multiplier > 0.0);
}

}  // namespace SlotsIntegration
