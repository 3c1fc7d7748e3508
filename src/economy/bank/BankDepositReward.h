#pragma once

#include <string>
#include <string_view>

#include "economy/bank/Currency.h"
#include "rewards/model/IReward.h"
#include "values/Assert.h"

namespace BankSystem {

// A deposit granted as a reward: the amounts go to the balances and into the named row, or a
// later free one.
class BankDepositReward final : public RewardSystem::IReward {
public:
    static constexpr std::string_view KindTag = "BankDepositReward";

    BankDepositReward(std::string conditions, CurrencySet deposit)
        : m_Conditions(std::move(conditions)), m_Deposit(std::move(deposit)) {
        DebugUtils::Assert::IsNotEmpty(m_Conditions);
        DebugUtils::Assert::IsFalse(m_Deposit.IsEmpty());
    }

    std::string_view Kind() const override { return KindTag; }
    const std::string& Conditions() const { return m_Conditions; }
    const CurrencySet& Deposit() const { return m_Deposit; }

private:
    std::string m_Conditions;
    CurrencySet m_Deposit;
};

}  // namespace BankSystem
