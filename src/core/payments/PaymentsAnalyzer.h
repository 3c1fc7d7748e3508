#pragma once

#include <cstdint>
#include <memory>

#include "core/money/Balance.h"
#include "core/payments/IBusinessManager.h"
#include "core/payments/ISimpleCollection.h"
#include "core/payments/PaymentsList.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace PaymentsSystem {

// How many months of average net income it takes to afford the next business or the next house
// of the collection; LowBalanceDetector::Never for never.
class PaymentsAnalyzer {
public:
    using Inject = di::Deps<PaymentsList, di::Optional<IBusinessManager>, GameCore::Balance,
                            di::Optional<ISimpleCollection>>;

    PaymentsAnalyzer(std::shared_ptr<const PaymentsList> payments, di::Optional<IBusinessManager> businesses,
                     std::shared_ptr<const GameCore::IBalance> balance,
                     di::Optional<ISimpleCollection> collection);

    std::uint32_t GetPeriodsToAccumulateCoinsForNextBusiness() const;
    std::uint32_t GetPeriodsToAccumulateCoinsForNextCollectionHouse() const;

    // Months to reach `target` at the average net monthly income.
    std::uint32_t GetPeriodsToAccumulate(ProjectUtils::BigNumber target) const;

private:
    std::shared_ptr<const PaymentsList> m_Payments;
    di::Optional<IBusinessManager> m_Businesses;
    std::shared_ptr<const GameCore::IBalance> m_Balance;
    di::Optional<ISimpleCollection> m_Collection;
};

}  // namespace PaymentsSystem
