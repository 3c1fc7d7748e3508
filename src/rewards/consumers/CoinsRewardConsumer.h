/*
 * Adds the value of a coins reward to the balance, after the base class has cast the reward.
 */
#pragma once

#include <memory>

#include "core/items/IBalance.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/CoinsReward.h"

namespace RewardSystem {

// Consumers bound before this one still read the balance without the coins; those bound after it
// read the raised one.
class CoinsRewardConsumer final : public RewardConsumerOf<CoinsReward> {
public:
    using Inject = di::Deps<GameCore::IBalance>;
    explicit CoinsRewardConsumer(di::Required<GameCore::IBalance> balance) : m_Balance(std::move(balance)) {}

protected:
    // The balance ignores amounts not above zero.
    void Consume(const CoinsReward& reward) override { m_Balance->Add(reward.Value()); }

private:
    std::shared_ptr<GameCore::IBalance> m_Balance;
};

}  // namespace RewardSystem
