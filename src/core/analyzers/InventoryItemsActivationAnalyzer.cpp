/*
 * Judges an inventory item by the net effect of swapping it in. Its one-time price and monthly
 * cost count as losses, then the held item of the same category returns part of its price and its
 * whole monthly cost. The two signed sums go to the low-balance detector, which makes the
 * decision.
 */
#include "core/analyzers/InventoryItemsActivationAnalyzer.h"

#include <memory>
#include <string_view>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/items/IInventoryItem.h"
#include "core/items/Inventory.h"
#include "core/payments/LowBalanceDetector.h"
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
    // Changes are signed from the player's side: a cost is negative, a saving positive.
    BigNumber balanceChange = -item->OneTimePayment;
    BigNumber monthlyChange = -item->PaymentPerMonth;
    if (const GameCore::InventoryItemPtr held = m_Inventory->GetItemInCategory(item->Category)) {
        // A held item whose name the catalogue lacks gives nothing back, so the new item is then
        // judged at its full cost.
        if (const CoreItems::InventoryItemPtr previous = m_Library->GetItem(held->Name())) {
            balanceChange += previous->OneTimePayment * m_RefoundMultiplier;
            monthlyChange += previous->PaymentPerMonth;
        }
    }
    return m_LowBalanceDetector->IsLeadToLowBalance(balanceChange, monthlyChange);
}

}  // namespace GameView
