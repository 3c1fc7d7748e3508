/*
 * Joins a bonus, a reward consumer, a reward counter and a list of handlers behind one object that
 * can both show the reward and collect it. Everything it works with is supplied from outside, in
 * the order of the Inject list. GetReward goes through the counter alone and leaves the timer,
 * consumer and handlers untouched.
 */
#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "rewards/bonuses/special/IActivationHandler.h"
#include "rewards/bonuses/special/IRewardCounter.h"
#include "rewards/bonuses/special/SpecialBonus.h"
#include "rewards/consumers/RewardConsumer.h"

namespace SpecialBonusSystem {

// Collects the special bonus: restarts its timer, grants the reward, then tells the handlers.
class SpecialBonusActivator {
public:
    using Inject = di::Deps<SpecialBonus, RewardSystem::RewardConsumer, IRewardCounter,
                            std::vector<std::shared_ptr<IActivationHandler>>>;

    SpecialBonusActivator(std::shared_ptr<SpecialBonus> bonus,
                          std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                          std::shared_ptr<IRewardCounter> counter,
                          std::vector<std::shared_ptr<IActivationHandler>> handlers);

    // Asks the counter anew on each call and keeps no copy, so the counter must not be null.
    RewardSystem::RewardPtr GetReward() const { return m_RewardCounter->GetReward(); }
    void Activate();

private:
    std::shared_ptr<SpecialBonus> m_Bonus;
    std::shared_ptr<RewardSystem::RewardConsumer> m_RewardConsumer;
    std::shared_ptr<IRewardCounter> m_RewardCounter;
    std::vector<std::shared_ptr<IActivationHandler>> m_Handlers;
};

}  // namespace SpecialBonusSystem
