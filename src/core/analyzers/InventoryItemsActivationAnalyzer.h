#pragma once

#include <memory>
#include <string_view>

#include "core/analyzers/IItemActivationAnalyzer.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/items/Inventory.h"
#include "core/payments/LowBalanceDetector.h"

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

}  // namespace GameView
