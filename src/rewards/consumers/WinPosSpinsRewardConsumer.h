/*
 * Passes the spin count of a WinPosSpinsReward on to IWinPosSpins::Add. The target is an optional
 * dependency: when m_Spins is null, the reward is consumed with no effect and no error.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/WinPosSpinsReward.h"
#include "rewards/seams/IWinPosSpins.h"

namespace RewardSystem {

class WinPosSpinsRewardConsumer final : public RewardConsumerOf<WinPosSpinsReward> {
public:
    using Inject = di::Deps<di::Optional<IWinPosSpins>>;
    explicit WinPosSpinsRewardConsumer(di::Optional<IWinPosSpins> spins) : m_Spins(std::move(spins)) {}

protected:
    void Consume(const WinPosSpinsReward& reward) override {
        if (m_Spins) {
            m_Spins->Add(reward.Spins());
        }
    }

private:
    std::shared_ptr<IWinPosSpins> m_Spins;
};

}  // namespace RewardSystem
