#pragma once

#include <memory>
#include <string_view>

#include "core/analyzers/IItemActivationAnalyzer.h"
#include "core/payments/ICarsCollection.h"
#include "core/payments/ISimpleCollection.h"
#include "core/payments/LowBalanceDetector.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace GameView {

// Cars and houses of the collections are paid once; a name of both is judged by the car. Without
// the collections feature nothing is known.
class CollectionItemAnalyzer final : public IItemActivationAnalyzer {
public:
    using Inject = di::Deps<PaymentsSystem::LowBalanceDetector, di::Optional<PaymentsSystem::ICarsCollection>,
                            di::Optional<PaymentsSystem::ISimpleCollection>>;

    CollectionItemAnalyzer(std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
                           di::Optional<PaymentsSystem::ICarsCollection> carsCollection,
                           di::Optional<PaymentsSystem::ISimpleCollection> simpleCollection);

    bool IsLeadToLowBalance(std::string_view itemName) const override;

private:
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_LowBalanceDetector;
    di::Optional<PaymentsSystem::ICarsCollection> m_CarsCollection;
    di::Optional<PaymentsSystem::ISimpleCollection> m_SimpleCollection;
};

}  // namespace GameView
