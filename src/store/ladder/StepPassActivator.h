/*
 * Moves the ladder on by one step in a fixed order: grant, count, notify. Once the ladder is
 * finished PassNextStep does nothing, so callers need no check of their own.
 */
#pragma once

#include <memory>
#include <utility>

#include "di/Deps.h"
#include "rewards/consumers/RewardConsumer.h"
#include "store/ladder/RewardHandlers.h"
#include "store/ladder/RewardManager.h"

namespace PurchaseRewardSystem2 {

// Grants the next step's reward, then counts the step and tells the handlers. Posts nothing: each
// caller does.
class StepPassActivator {
public:
    using Inject = di::Deps<RewardManager, RewardSystem::RewardConsumer, RewardHandlersDispatcher>;
    StepPassActivator(std::shared_ptr<RewardManager> manager,
                      std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                      std::shared_ptr<RewardHandlersDispatcher> dispatcher)
        : m_Manager(std::move(manager)),
          m_Consumer(std::move(consumer)),
          m_Dispatcher(std::move(dispatcher)) {}

    void PassNextStep() {
        if (!m_Manager->HasNextStep()) {
            return;
        }
        // A copy taken first, because after the count moves GetNextStep would give the following
        // step.
        const RewardStep step = m_Manager->GetNextStep();
        m_Consumer->Consume(step.GetReward());
        m_Manager->PassNextStep();
        // The count is already one higher, so the first step passed is told as 1 - 1 = 0.
        m_Dispatcher->OnStepPassed(m_Manager->PassedStepsCount - 1, step);
    }

private:
    std::shared_ptr<RewardManager> m_Manager;
    std::shared_ptr<RewardSystem::RewardConsumer> m_Consumer;
    std::shared_ptr<RewardHandlersDispatcher> m_Dispatcher;
};

}  // namespace PurchaseRewardSystem2
