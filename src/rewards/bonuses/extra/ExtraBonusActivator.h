/*
 * Declares the collecting side of the extra bonus. It joins the timer-backed bonus, the reward
 * source, the consumer and a list of handlers, which all arrive through the constructor.
 */
#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "rewards/bonuses/extra/ExtraBonus.h"
#include "rewards/bonuses/extra/IActivationHandler.h"
#include "rewards/bonuses/extra/IRewardCounter.h"
#include "rewards/consumers/RewardConsumer.h"

namespace ExtraBonusSystem {

// Collects the extra bonus: restarts its timer, grants the reward, then tells the handlers.
class ExtraBonusActivator {
public:
    using Inject = di::Deps<ExtraBonus, RewardSystem::RewardConsumer, IRewardCounter,
                            std::vector<std::shared_ptr<IActivationHandler>>>;

    ExtraBonusActivator(std::shared_ptr<ExtraBonus> bonus,
                        std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                        std::shared_ptr<IRewardCounter> counter,
                        std::vector<std::shared_ptr<IActivationHandler>> handlers);

    // Asks the counter on each call and keeps no copy here, so the answer can differ between calls
    // if the counter's does.
    RewardSystem::RewardPtr GetReward() const { return m_RewardCounter->GetReward(); }
    void Activate();

private:
    std::shared_ptr<ExtraBonus> m_Bonus;
    std::shared_ptr<RewardSystem::RewardConsumer> m_RewardConsumer;
    std::shared_ptr<IRewardCounter> m_RewardCounter;
    // Filled once at construction; a handler bound for IActivationHandler reaches the activator
    // through this list.
    std::vector<std::shared_ptr<IActivationHandler>> m_Handlers;
};

}  // namespace ExtraBonusSystem
