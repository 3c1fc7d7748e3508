/*
 * Carries out a collection in a fixed order: check, grant, advance, notify. Handlers are told
 * last, so they see the progress as it stands after the collection.
 */
#include "rewards/bonuses/daily/Activator.h"

#include "values/Assert.h"

namespace DailyBonus {

Activator::Activator(std::shared_ptr<DailyBonusDispatcher> dispatcher,
                     std::shared_ptr<DailyRewardsList> rewards,
                     std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                     std::shared_ptr<Progress> progress)
    : m_Dispatcher(std::move(dispatcher)),
      m_Rewards(std::move(rewards)),
      m_Consumer(std::move(consumer)),
      m_Progress(std::move(progress)) {
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
    DebugUtils::Assert::IsNotNull(m_Rewards);
    DebugUtils::Assert::IsNotNull(m_Consumer);
    DebugUtils::Assert::IsNotNull(m_Progress);
}

bool Activator::CouldBeActivated() const {
    return m_Progress->CouldTakeReward();
}

void Activator::Activate() {
    if (!m_Progress->CouldTakeReward()) {
        return;
    }
    // Read before TakeReward moves the ladder on, so handlers get the day that was collected.
    const std::uint32_t day = m_Progress->GetCurrentDay();
    // A step without a reward grants nothing, but it is still taken and posted.
    if (const RewardSystem::RewardPtr reward = m_Rewards->GetReward(m_Progress->GetCurrentRewardIndex())) {
        m_Consumer->Consume(reward);
    }
    m_Progress->TakeReward();
    m_Dispatcher->PostDayActivated(day);
}

}  // namespace DailyBonus
