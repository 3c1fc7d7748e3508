#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "rewards/model/EmptyReward.h"
#include "rewards/model/IReward.h"

namespace PurchaseRewardSystem2 {

// One rung of the ladder: passed by the grant of its store item, or by a tap when it has none.
class RewardStep {
public:
    RewardStep() : m_Reward(RewardSystem::EmptyReward::Instance()) {}
    explicit RewardStep(RewardSystem::RewardPtr reward) : m_Reward(std::move(reward)) {}
    RewardStep(std::string purchaseName, RewardSystem::RewardPtr reward)
        : m_Reward(std::move(reward)), PurchaseName(std::move(purchaseName)) {}

    const RewardSystem::RewardPtr& GetReward() const { return m_Reward; }
    bool IsFree() const { return !PurchaseName.has_value(); }

private:
    RewardSystem::RewardPtr m_Reward;

public:
    std::optional<std::string> PurchaseName;
};

}  // namespace PurchaseRewardSystem2
