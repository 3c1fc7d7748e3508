/*
 * Grants a booster reward through the booster manager: the base class casts the incoming reward
 * and calls the typed Consume, which either makes the booster unlimited or adds a timed stretch.
 */
#pragma once

#include <memory>

#include "boosters/model/BoosterManager.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/BoosterReward.h"

namespace RewardSystem {

class BoosterRewardConsumer final : public RewardConsumerOf<BoosterReward> {
public:
    using Inject = di::Deps<GameBoosters::BoosterManager>;
    explicit BoosterRewardConsumer(di::Required<GameBoosters::BoosterManager> boosters)
        : m_Boosters(std::move(boosters)) {}

protected:
    void Consume(const BoosterReward& reward) override {
        // An unlimited duration has its own call, so ToTimeSpan is reached only for a reward that
        // is not unlimited.
        if (reward.IsUnlimited()) {
            m_Boosters->SetUnlimited(reward.Booster());
        } else {
            m_Boosters->AddDuration(reward.Booster(), reward.Duration().ToTimeSpan(),
                                    reward.IsIncombustible());
        }
    }

private:
    std::shared_ptr<GameBoosters::BoosterManager> m_Boosters;
};

}  // namespace RewardSystem
