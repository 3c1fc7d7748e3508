/*
 * Takes the front outcome off the queue, so each queued step is handed out once.
 */
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"

#include "values/Assert.h"

namespace SlotsIntegration {

bool GuaranteeWinningSteps::NextStep() {
    DebugUtils::Assert::IsTrue(HasSteps());
    // Keeps front and pop_front off an empty deque, where both are undefined.
    if (!HasSteps()) {
        return false;
    }
    const bool step = m_Steps.front();
    m_Steps.pop_front();
    return step;
}

}  // namespace SlotsIntegration
