/*
 * Adds the value of a life-time reward to the life energy, after the base class has cast the
 * reward.
 */
#pragma once

#include <memory>

#include "core/welfare/LifeTime.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/LifeTimeReward.h"

namespace RewardSystem {

class LifeTimeRewardConsumer final : public RewardConsumerOf<LifeTimeReward> {
public:
    using Inject = di::Deps<GameCore::LifeTime>;
    explicit LifeTimeRewardConsumer(di::Required<GameCore::LifeTime> lifeTime)
        : m_LifeTime(std::move(lifeTime)) {}

protected:
    // The resurrection for the same reward runs later and needs this energy in place: a reward of
    // 6.0 is already counted then.
    void Consume(const LifeTimeReward& reward) override { m_LifeTime->AddLifeEnergy(reward.Value()); }

private:
    std::shared_ptr<GameCore::LifeTime> m_LifeTime;
};

}  // namespace RewardSystem
