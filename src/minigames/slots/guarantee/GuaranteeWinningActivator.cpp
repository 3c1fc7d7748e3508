/*
 * Stores the manager and the fixed number of spins that each activation will queue.
 */
#include "minigames/slots/guarantee/GuaranteeWinningActivator.h"

#include "values/Assert.h"

namespace SlotsIntegration {

GuaranteeWinningActivator::GuaranteeWinningActivator(std::shared_ptr<GuaranteeWinningManager> manager,
                                                     std::uint32_t spinsCount)
    : m_Manager(std::move(manager)), m_SpinsCount(spinsCount) {
    // An activation has to queue at least one spin.
    DebugUtils::Assert::IsTrue(spinsCount > 0);
}

}  // namespace SlotsIntegration
