/*
 * Turns the income held by OfflineWork into a coins reward, hands it to the reward consumer and
 * then resets the work.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "economy/offline/OfflineWork.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/CoinsReward.h"

namespace BusinessSystem {

// Pays the owed offline income as coins through the reward model.
class OfflineIncomeConsumer {
public:
    using Inject = di::Deps<RewardSystem::RewardConsumer, OfflineWork>;
    OfflineIncomeConsumer(std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                          std::shared_ptr<OfflineWork> work)
        : m_Consumer(std::move(consumer)), m_Work(std::move(work)) {}

    // Builds a new reward from the current income on each call, so it can be shown without paying
    // anything.
    std::shared_ptr<RewardSystem::CoinsReward> GetReward() const {
        return std::make_shared<RewardSystem::CoinsReward>(m_Work->GetIncome());
    }
    bool HasReward() const { return m_Work->HasIncome(); }
    // The order matters: the reward reads the income, so a reset first would lose it, and no reset
    // would leave it to be paid again.
    void Activate() {
        m_Consumer->Consume(*GetReward());
        m_Work->Reset();
    }

private:
    std::shared_ptr<RewardSystem::RewardConsumer> m_Consumer;
    std::shared_ptr<OfflineWork> m_Work;
};

}  // namespace BusinessSystem
