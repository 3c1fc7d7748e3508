#pragma once

#include <memory>
#include <vector>

#include "rewards/bonuses/timed/ICoinsRewardComponent.h"
#include "rewards/bonuses/timed/IRewardCounter.h"
#include "rewards/model/CoinsReward.h"

namespace TimedBonusSystem {

// Coins worth the sum of the components, never below the minimum. The game keeps it for the old
// form of the timed bonus and does not bind it.
class CoinsRewardCounter final : public IRewardCounter {
public:
    CoinsRewardCounter(std::vector<std::shared_ptr<ICoinsRewardComponent>> components,
                       ProjectUtils::BigNumber minReward)
        : m_RewardComponents(std::move(components)),
          m_MinReward(minReward < ProjectUtils::BigNumber(0) ? ProjectUtils::BigNumber(0) : minReward) {}

    RewardSystem::RewardPtr GetReward() const override {
        ProjectUtils::BigNumber sum(0);
        for (const auto& component : m_RewardComponents) {
            sum = sum + component->GetReward();
        }
        return std::make_shared<RewardSystem::CoinsReward>(sum < m_MinReward ? m_MinReward : sum);
    }

private:
    std::vector<std::shared_ptr<ICoinsRewardComponent>> m_RewardComponents;
    ProjectUtils::BigNumber m_MinReward;
};

}  // namespace TimedBonusSystem
