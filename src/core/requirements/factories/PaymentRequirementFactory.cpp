/*
 * Works out the total an item asks and wraps it in a requirement on the balance, or returns null
 * when there is nothing to pay.
 */
#include "core/requirements/factories/PaymentRequirementFactory.h"

#include <memory>
#include <string>
#include <utility>

#include "core/items/IBalance.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/kinds/BalanceRequirement.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

using DebugUtils::Assert;
using ProjectUtils::BigNumber;

PaymentRequirementFactory::PaymentRequirementFactory(std::shared_ptr<const GameCore::IBalance> balance,
                                                     std::uint32_t periodsCount)
    : m_Balance(std::move(balance)), m_PeriodsCount(periodsCount) {
    Assert::IsNotNull(m_Balance);
}

// With 10 a month and 3 periods, a one-time payment of 100 gives 30 + 100 = 130, and none gives 30
// + 10 = 40.
BigNumber PaymentRequirementFactory::GetTotalPayment(BigNumber oneTimePayment, BigNumber paymentPerMonth,
                                                     std::uint32_t periodsCount) {
    const BigNumber months = paymentPerMonth * static_cast<double>(periodsCount);
    return oneTimePayment != BigNumber::Zero ? months + oneTimePayment : months + paymentPerMonth;
}

RequirementPtr PaymentRequirementFactory::Create(const std::string& category, BigNumber oneTimePayment,
                                                 BigNumber paymentPerMonth) const {
    const BigNumber total = GetTotalPayment(oneTimePayment, paymentPerMonth, m_PeriodsCount);
    // The two-argument Create is virtual, so a subclass can change the kind of requirement but not
    // the total or the null rule.
    return total > 0 ? Create(category, total) : nullptr;
}

// The category is unused here and is passed for overrides.
RequirementPtr PaymentRequirementFactory::Create(const std::string&, BigNumber totalPayment) const {
    return std::make_shared<BalanceRequirement>(m_Balance, totalPayment);
}

}  // namespace ItemsRequirements
