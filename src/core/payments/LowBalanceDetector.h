#pragma once

#include <cstdint>
#include <memory>

#include "core/items/IBalance.h"
#include "core/payments/PaymentsList.h"

namespace PaymentsSystem {

// Whether the coins run out within a few months at the current net monthly income, boosters
// applied, and whether a planned change would bring that about.
class LowBalanceDetector {
public:
    static constexpr std::uint32_t Never = 4294967295u;

    // periodsCount must not be 0.
    LowBalanceDetector(std::shared_ptr<const PaymentsList> payments,
                       std::shared_ptr<const GameCore::IBalance> balance, std::uint32_t periodsCount);

    bool IsLowBalance() const { return IsLowBalance(m_PeriodsCount); }
    bool IsLowBalance(std::uint32_t periodsCount) const;
    // Whole months until the coins run out; Never while the net income is not negative.
    std::uint32_t GetPeriodsCountBeforeLost() const;
    // balanceChange: what the action changes at once; paymentsPerMonthChange: its change to the
    // net monthly income.
    bool IsLeadToLowBalance(ProjectUtils::BigNumber balanceChange,
                            ProjectUtils::BigNumber paymentsPerMonthChange) const;
    // For a change that lasts only periodsCount months.
    bool IsLeadToLowBalance(ProjectUtils::BigNumber balanceChange,
                            ProjectUtils::BigNumber paymentsPerMonthChange, std::uint32_t periodsCount) const;

    std::uint32_t PeriodsCount() const { return m_PeriodsCount; }

private:
    std::shared_ptr<const PaymentsList> m_Payments;
    std::shared_ptr<const GameCore::IBalance> m_Balance;
    std::uint32_t m_PeriodsCount;
};

}  // namespace PaymentsSystem
