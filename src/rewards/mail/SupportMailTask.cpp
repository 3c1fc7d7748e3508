/*
 * Takes shared ownership of the reward holder and the dialog manager, asserting both because
 * IsReady, Start and IsCompleted dereference them without a check.
 */
#include "rewards/mail/SupportMailTask.h"

#include "values/Assert.h"

namespace SupportSystem {

SupportMailTask::SupportMailTask(std::shared_ptr<RewardHolder> rewardHolder,
                                 std::shared_ptr<GameView::DialogManager> dialogs)
    : m_RewardHolder(std::move(rewardHolder)), m_DialogManager(std::move(dialogs)) {
    DebugUtils::Assert::IsNotNull(m_RewardHolder);
    DebugUtils::Assert::IsNotNull(m_DialogManager);
}

}  // namespace SupportSystem
