/*
 * Turns a coin target into whole months by dividing what the balance lacks by the average net
 * income, boosters included. The business and house questions each choose a cost and pass it to
 * GetPeriodsToAccumulate, so 0 and Never come out of one place. No result is kept, so a later call
 * sees the balance and payments of that moment.
 */
#include "core/payments/PaymentsAnalyzer.h"

#include <cmath>
#include <limits>

#include "core/payments/LowBalanceDetector.h"
#include "values/Assert.h"

namespace PaymentsSystem {

using ProjectUtils::BigNumber;

PaymentsAnalyzer::PaymentsAnalyzer(std::shared_ptr<const PaymentsList> payments,
                                   di::Optional<IBusinessManager> businesses,
                                   std::shared_ptr<const GameCore::IBalance> balance,
                                   di::Optional<ISimpleCollection> collection)
    : m_Payments(std::move(payments)),
      m_Businesses(std::move(businesses)),
      m_Balance(std::move(balance)),
      m_Collection(std::move(collection)) {
    DebugUtils::Assert::IsNotNull(m_Payments);
    DebugUtils::Assert::IsNotNull(m_Balance);
}

std::uint32_t PaymentsAnalyzer::GetPeriodsToAccumulate(BigNumber target) const {
    const BigNumber balance = m_Balance->Value();
    // Checked before the income, so a target already covered gives 0 even at a net loss.
    if (balance >= target) {
        return 0;
    }
    const BigNumber average = m_Payments->GetAverageTotalMonthlyIncome(true);
    if (average <= 0.0) {
        return LowBalanceDetector::Never;
    }
    const double months = std::ceil(((target - balance) / average).ToDouble());
    // The negated comparison also sends NaN to Never. It must precede the cast, which is undefined
    // for a double that uint32 cannot hold.
    if (!(months < static_cast<double>(LowBalanceDetector::Never))) {
        return LowBalanceDetector::Never;
    }
    return static_cast<std::uint32_t>(months);
}

std::uint32_t PaymentsAnalyzer::GetPeriodsToAccumulateCoinsForNextBusiness() const {
    // Zero remains when there is no manager or no unfinished business, and a balance of zero or
    // more then gives 0 months.
    BigNumber cost = BigNumber::Zero;
    if (m_Businesses) {
        for (std::size_t index = 0; index < m_Businesses->GetBusinessesCount(); ++index) {
            if (!m_Businesses->IsCompleted(index)) {
                cost = m_Businesses->GetUpgradeCost(index);
                break;
            }
        }
    }
    return GetPeriodsToAccumulate(cost);
}

std::uint32_t PaymentsAnalyzer::GetPeriodsToAccumulateCoinsForNextCollectionHouse() const {
    // The opposite default to the businesses: with no house to buy the target is out of reach,
    // which leads to Never instead of 0.
    BigNumber cost(std::numeric_limits<double>::max());
    if (m_Collection) {
        for (const HouseCollectionItem& house : m_Collection->GetHouseCollection()) {
            if (house.State == SimpleItemState::Active && house.Cost) {
                cost = *house.Cost;
                break;
            }
        }
    }
    return GetPeriodsToAccumulate(cost);
}

}  // namespace PaymentsSystem
