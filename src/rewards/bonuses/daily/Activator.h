/*
 * Declares the single entry point for collecting a daily step, joining the progress, the reward
 * list, the consumer and the dispatcher.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "rewards/bonuses/daily/DailyBonusDispatcher.h"
#include "rewards/bonuses/daily/DailyRewardsList.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/consumers/RewardConsumer.h"

namespace DailyBonus {

// Collects the due step: grants its reward, advances the ladder, then tells the handlers.
class Activator {
public:
    using Inject = di::Deps<DailyBonusDispatcher, DailyRewardsList, RewardSystem::RewardConsumer, Progress>;

    Activator(std::shared_ptr<DailyBonusDispatcher> dispatcher, std::shared_ptr<DailyRewardsList> rewards,
              std::shared_ptr<RewardSystem::RewardConsumer> consumer, std::shared_ptr<Progress> progress);

    bool CouldBeActivated() const;
    // Checks by itself whether a reward is due and does nothing if not, so CouldBeActivated need
    // not be called first; it serves callers that want to show the state.
    void Activate();

private:
    std::shared_ptr<DailyBonusDispatcher> m_Dispatcher;
    std::shared_ptr<DailyRewardsList> m_Rewards;
    std::shared_ptr<RewardSystem::RewardConsumer> m_Consumer;
    std::shared_ptr<Progress> m_Progress;
};

}  // namespace DailyBonus
