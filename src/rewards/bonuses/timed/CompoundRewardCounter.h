/*
 * Chooses between two rewards fixed at construction whenever it is asked, so the answer follows
 * the condition at that moment and nothing is stored here.
 */
#pragma once

#include <functional>

#include "rewards/bonuses/timed/IRewardCounter.h"
#include "rewards/model/BundleReward.h"

namespace TimedBonusSystem {

// The base reward, joined by the additional one in a bundle while the condition holds.
class CompoundRewardCounter final : public IRewardCounter {
public:
    CompoundRewardCounter(RewardSystem::RewardPtr baseReward, std::function<bool()> condition,
                          RewardSystem::RewardPtr additionalReward)
        : m_BaseReward(std::move(baseReward)),
          m_AdditionalRewardCondition(std::move(condition)),
          m_AdditionalReward(std::move(additionalReward)) {}

    RewardSystem::RewardPtr GetReward() const override {
        // An empty function counts as false; testing it before the call keeps it from throwing
        // std::bad_function_call.
        if (!m_AdditionalRewardCondition || !m_AdditionalRewardCondition()) {
            return m_BaseReward;
        }
        // The base reward comes first, so a reader that walks the bundle by index shows it before
        // the additional one.
        return std::make_shared<RewardSystem::BundleReward>(
            std::vector<RewardSystem::RewardPtr>{m_BaseReward, m_AdditionalReward});
    }

private:
    RewardSystem::RewardPtr m_BaseReward;
    std::function<bool()> m_AdditionalRewardCondition;
    RewardSystem::RewardPtr m_AdditionalReward;
};

}  // namespace TimedBonusSystem
