#pragma once

#include <memory>

#include "di/Deps.h"
#include "economy/bank/BankDepositReward.h"
#include "economy/bank/BankProcessor.h"
#include "rewards/consumers/IRewardConsumer.h"

namespace BankSystem {

// Credits the amounts, then opens them on the row or a later free one; when none opens they stay
// in the balances.
class BankDepositRewardConsumer final : public RewardSystem::RewardConsumerOf<BankDepositReward> {
public:
    using Inject = di::Deps<BankProcessor, Balance>;
    BankDepositRewardConsumer(std::shared_ptr<BankProcessor> processor, std::shared_ptr<Balance> balance)
        : m_Processor(std::move(processor)), m_Balance(std::move(balance)) {}

protected:
    void Consume(const BankDepositReward& reward) override {
        m_Balance->Add(reward.Deposit());
        m_Processor->OpenThisOrBetter(reward.Conditions(), reward.Deposit());
    }

private:
    std::shared_ptr<BankProcessor> m_Processor;
    std::shared_ptr<Balance> m_Balance;
};

}  // namespace BankSystem
