/*
 * Holds the checked construction and the spending of charges.
 */
#include "minigames/slots/guarantee/GuaranteeWinningCharges.h"

#include "values/Assert.h"

namespace SlotsIntegration {

GuaranteeWinningCharges::GuaranteeWinningCharges(std::uint32_t maxCount) : m_MaxCount(maxCount) {
    DebugUtils::Assert::IsTrue(maxCount > 0);
}

void GuaranteeWinningCharges::UseCharge(std::optional<ProjectUtils::ServerDateTime> now) {
    // The count is unsigned, so decrementing zero would wrap around.
    if (m_Count == 0) {
        return;
    }
    --m_Count;
    // An empty time replaces any earlier one.
    m_LastActivationTime = now;
}

}  // namespace SlotsIntegration
