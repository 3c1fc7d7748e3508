/*
 * Joins the bonus, the source of its reward, the consumer and the handlers into one step. A caller
 * that wants to show the reward reads GetReward() and then calls Activate(), as the dialog does.
 */
#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "rewards/bonuses/timed/IActivationHandler.h"
#include "rewards/bonuses/timed/IRewardCounter.h"
#include "rewards/bonuses/timed/TimedBonus.h"
#include "rewards/consumers/RewardConsumer.h"

namespace TimedBonusSystem {

// Collects the timed bonus: restarts its timer, grants the reward, then tells the handlers.
class TimedBonusActivator {
public:
    using Inject = di::Deps<TimedBonus, RewardSystem::RewardConsumer, IRewardCounter,
                            std::vector<std::shared_ptr<IActivationHandler>>>;

    TimedBonusActivator(std::shared_ptr<TimedBonus> bonus,
                        std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                        std::shared_ptr<IRewardCounter> counter,
                        std::vector<std::shared_ptr<IActivationHandler>> handlers);

    // Grants nothing and ignores the state of the bonus; Activate() asks the counter again for
    // itself.
    RewardSystem::RewardPtr GetReward() const { return m_RewardCounter->GetReward(); }
    // Returns no sign of whether anything was granted, so a caller that must know checks for
    // Collectable first.
    void Activate();

private:
    std::shared_ptr<TimedBonus> m_Bonus;
    std::shared_ptr<RewardSystem::RewardConsumer> m_RewardConsumer;
    std::shared_ptr<IRewardCounter> m_RewardCounter;
    std::vector<std::shared_ptr<IActivationHandler>> m_Handlers;
};

}  // namespace TimedBonusSystem
