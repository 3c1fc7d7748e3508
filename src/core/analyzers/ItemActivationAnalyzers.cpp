/*
 * Turns the name of an item into the change of money that taking it would cause and passes that
 * change to a shared low-balance detector. Each analyzer first looks the name up in its own source
 * and answers false when it finds nothing, so a name can be offered to all of them in turn. The
 * kinds differ in what they pass on: inventory items change both the balance and the monthly net,
 * courses only the monthly net for a limited time, services and collection items only the balance.
 */
#include "core/analyzers/ItemActivationAnalyzers.h"

#include "values/Assert.h"

namespace GameView {

using ProjectUtils::BigNumber;

InventoryItemsActivationAnalyzer::InventoryItemsActivationAnalyzer(
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
    std::shared_ptr<const CoreItems::InventoryLibrary> library,
    std::shared_ptr<const GameCore::Inventory> inventory, double refoundMultiplier)
    : m_LowBalanceDetector(std::move(lowBalanceDetector)),
      m_Library(std::move(library)),
      m_Inventory(std::move(inventory)),
      m_RefoundMultiplier(refoundMultiplier) {
    DebugUtils::Assert::IsNotNull(m_LowBalanceDetector);
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsTrue(refoundMultiplier >= 0.0);
}

bool InventoryItemsActivationAnalyzer::IsLeadToLowBalance(std::string_view itemName) const {
    const CoreItems::InventoryItemPtr item = m_Library->GetItem(itemName);
    if (!item) {
        return false;
    }
    BigNumber balanceChange = -item->OneTimePayment;
    BigNumber monthlyChange = -item->PaymentPerMonth;
    if (const GameCore::InventoryItemPtr held = m_Inventory->GetItemInCategory(item->Category)) {
        if (const CoreItems::InventoryItemPtr previous = m_Library->GetItem(held->Name())) {
            // Replacing an item of 50 once and 20 a month by one of 100 and 30, with a multiplier
            // of 0.5, gives -100 + 25 = -75 at once and -30 + 20 = -10 a month.
            balanceChange += previous->OneTimePayment * m_RefoundMultiplier;
            monthlyChange += previous->PaymentPerMonth;
        }
    }
    return m_LowBalanceDetector->IsLeadToLowBalance(balanceChange, monthlyChange);
}

EducationItemsActivationAnalyzer::EducationItemsActivationAnalyzer(
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
    std::shared_ptr<const CoreItems::EducationLibrary> library,
    std::shared_ptr<const GameCore::IExperience> experience)
    : m_LowBalanceDetector(std::move(lowBalanceDetector)),
      m_Library(std::move(library)),
      m_Experience(std::move(experience)) {
    DebugUtils::Assert::IsNotNull(m_LowBalanceDetector);
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Experience);
}

bool EducationItemsActivationAnalyzer::IsLeadToLowBalance(std::string_view itemName) const {
    const CoreItems::EducationItemPtr course = m_Library->GetItem(itemName);
    if (!course) {
        return false;
    }
    const std::uint32_t done = m_Experience->GetPeriods(itemName);
    // The periods done can exceed the duration, such as 9 of 6. Leaving here keeps the months
    // left, computed below, at 1 or more.
    if (done >= course->Duration) {
        return false;
    }
    // The third argument limits how long the monthly cost runs: 4 of 6 months done leaves 2.
    return m_LowBalanceDetector->IsLeadToLowBalance(BigNumber::Zero, -course->PaymentPerMonth,
                                                    course->Duration - done);
}

WelfareItemsActivationAnalyzer::WelfareItemsActivationAnalyzer(
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
    di::Optional<IWelfareServicesLibrary> library)
    : m_LowBalanceDetector(std::move(lowBalanceDetector)), m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_LowBalanceDetector);
}

bool WelfareItemsActivationAnalyzer::IsLeadToLowBalance(std::string_view itemName) const {
    if (!m_Library) {
        return false;
    }
    const auto cost = m_Library->GetCost(itemName);
    // The check of cost must come first, since an empty optional may not be dereferenced.
    return cost && m_LowBalanceDetector->IsLeadToLowBalance(-*cost, BigNumber::Zero);
}

CollectionItemAnalyzer::CollectionItemAnalyzer(
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
    di::Optional<PaymentsSystem::ICarsCollection> carsCollection,
    di::Optional<PaymentsSystem::ISimpleCollection> simpleCollection)
    : m_LowBalanceDetector(std::move(lowBalanceDetector)),
      m_CarsCollection(std::move(carsCollection)),
      m_SimpleCollection(std::move(simpleCollection)) {
    DebugUtils::Assert::IsNotNull(m_LowBalanceDetector);
}

bool CollectionItemAnalyzer::IsLeadToLowBalance(std::string_view itemName) const {
    if (m_CarsCollection) {
        // A car with a price settles the answer even when that answer is false; houses of the same
        // name are then not looked at.
        if (const auto cost = m_CarsCollection->GetCarBuyCost(itemName)) {
            return m_LowBalanceDetector->IsLeadToLowBalance(-*cost, BigNumber::Zero);
        }
    }
    if (m_SimpleCollection) {
        for (const PaymentsSystem::HouseCollectionItem& house : m_SimpleCollection->GetHouseCollection()) {
            // A house of this name without a cost is passed over, so a later entry with the same
            // name and a cost can still decide.
            if (house.Name == itemName && house.Cost) {
                return m_LowBalanceDetector->IsLeadToLowBalance(-*house.Cost, BigNumber::Zero);
            }
        }
    }
    return false;
}

}  // namespace GameView
