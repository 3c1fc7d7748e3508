#pragma once

#include <memory>
#include <string_view>

#include "core/analyzers/IItemActivationAnalyzer.h"
#include "core/analyzers/IWelfareServicesLibrary.h"
#include "core/catalogue/CatalogueLibraries.h"
#include "core/items/IExperience.h"
#include "core/items/Inventory.h"
#include "core/payments/LowBalanceDetector.h"
#include "core/payments/PurchaseSources.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace GameView {

// An inventory item replaces the held item of its category: the old one's monthly cost goes away
// and refoundMultiplier of its one-time price comes back.
class InventoryItemsActivationAnalyzer final : public IItemActivationAnalyzer {
public:
    // refoundMultiplier: at least 0; it must be what dropping an item really gives back.
    InventoryItemsActivationAnalyzer(
        std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
        std::shared_ptr<const CoreItems::InventoryLibrary> library,
        std::shared_ptr<const GameCore::Inventory> inventory, double refoundMultiplier);

    bool IsLeadToLowBalance(std::string_view itemName) const override;

private:
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_LowBalanceDetector;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    double m_RefoundMultiplier;
};

// A course charges its monthly cost only for the months of study left.
class EducationItemsActivationAnalyzer final : public IItemActivationAnalyzer {
public:
    using Inject =
        di::Deps<PaymentsSystem::LowBalanceDetector, CoreItems::EducationLibrary, GameCore::IExperience>;

    EducationItemsActivationAnalyzer(
        std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
        std::shared_ptr<const CoreItems::EducationLibrary> library,
        std::shared_ptr<const GameCore::IExperience> experience);

    bool IsLeadToLowBalance(std::string_view itemName) const override;

private:
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_LowBalanceDetector;
    std::shared_ptr<const CoreItems::EducationLibrary> m_Library;
    std::shared_ptr<const GameCore::IExperience> m_Experience;
};

// A welfare service is paid once. Without the welfare services feature nothing is known.
class WelfareItemsActivationAnalyzer final : public IItemActivationAnalyzer {
public:
    using Inject = di::Deps<PaymentsSystem::LowBalanceDetector, di::Optional<IWelfareServicesLibrary>>;

    WelfareItemsActivationAnalyzer(
        std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
        di::Optional<IWelfareServicesLibrary> library);

    bool IsLeadToLowBalance(std::string_view itemName) const override;

private:
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_LowBalanceDetector;
    di::Optional<IWelfareServicesLibrary> m_Library;
};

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
