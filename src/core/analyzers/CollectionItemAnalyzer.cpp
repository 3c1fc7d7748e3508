/*
 * Answers whether buying a car or house would lead to a low balance, by passing its one-time price
 * to the detector as a negative change with no monthly part.
 */
#include "core/analyzers/CollectionItemAnalyzer.h"

#include <memory>
#include <string_view>

#include "core/payments/HouseCollectionItem.h"
#include "core/payments/ICarsCollection.h"
#include "core/payments/ISimpleCollection.h"
#include "core/payments/LowBalanceDetector.h"
#include "di/Optional.h"
#include "values/Assert.h"

namespace GameView {

using ProjectUtils::BigNumber;

CollectionItemAnalyzer::CollectionItemAnalyzer(
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
    di::Optional<PaymentsSystem::ICarsCollection> carsCollection,
    di::Optional<PaymentsSystem::ISimpleCollection> simpleCollection)
    : m_LowBalanceDetector(std::move(lowBalanceDetector)),
      m_CarsCollection(std::move(carsCollection)),
      m_SimpleCollection(std::move(simpleCollection)) {
    // The collections stay unchecked, as either may be absent.
    DebugUtils::Assert::IsNotNull(m_LowBalanceDetector);
}

bool CollectionItemAnalyzer::IsLeadToLowBalance(std::string_view itemName) const {
    if (m_CarsCollection) {
        if (const auto cost = m_CarsCollection->GetCarBuyCost(itemName)) {
            return m_LowBalanceDetector->IsLeadToLowBalance(-*cost, BigNumber::Zero);
        }
    }
    if (m_SimpleCollection) {
        for (const PaymentsSystem::HouseCollectionItem& house : m_SimpleCollection->GetHouseCollection()) {
            // A house listed without a cost is passed over and the search goes on; if no entry
            // matches, the answer is false, so an unknown name gives no warning.
            if (house.Name == itemName && house.Cost) {
                return m_LowBalanceDetector->IsLeadToLowBalance(-*house.Cost, BigNumber::Zero);
            }
        }
    }
    return false;
}

}  // namespace GameView
