/*
 * Turns a star grant into a queued StarsTask; a grant of zero or from an ignored action adds
 * nothing.
 */
#include "rewards/stars/StarsObserver.h"

#include "rewards/stars/StarsTask.h"

namespace RewardSystem {

void StarsObserver::OnStars(std::string_view action, std::uint32_t value) {
    if (value == 0 || m_Settings->ShouldIgnore(action)) {
        return;
    }
    m_TasksQueue->AddTask(
        std::make_shared<StarsTask>(m_DialogManager, m_Settings->GetDialogName(action), value));
}

}  // namespace RewardSystem
