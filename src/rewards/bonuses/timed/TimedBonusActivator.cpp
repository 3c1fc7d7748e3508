/*
 * Carries one collection through from the check to the reports; the bonus, consumer and counter
 * are required, while the handler list may be empty.
 */
#include "rewards/bonuses/timed/TimedBonusActivator.h"

#include "values/Assert.h"

namespace TimedBonusSystem {

TimedBonusActivator::TimedBonusActivator(std::shared_ptr<TimedBonus> bonus,
                                         std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                                         std::shared_ptr<IRewardCounter> counter,
                                         std::vector<std::shared_ptr<IActivationHandler>> handlers)
    : m_Bonus(std::move(bonus)),
      m_RewardConsumer(std::move(consumer)),
      m_RewardCounter(std::move(counter)),
      m_Handlers(std::move(handlers)) {
    DebugUtils::Assert::IsNotNull(m_Bonus);
    DebugUtils::Assert::IsNotNull(m_RewardConsumer);
    DebugUtils::Assert::IsNotNull(m_RewardCounter);
}

void TimedBonusActivator::Activate() {
    // A second call right after the first ends here, because the restarted timer puts the bonus
    // back to InProgress.
    if (m_Bonus->GetState() != TimedBonusState::Collectable) {
        return;
    }
    // Must precede the handlers, which read the raised counter. It also ends the Collectable state
    // before the reward is consumed.
    m_Bonus->Collect();
    m_RewardConsumer->Consume(m_RewardCounter->GetReward());
    for (const auto& handler : m_Handlers) {
        handler->OnActivated();
    }
}

}  // namespace TimedBonusSystem
