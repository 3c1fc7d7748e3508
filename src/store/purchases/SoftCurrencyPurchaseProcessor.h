/*
 * Sells items for in-game currency: the balance decides whether the price can be paid and is
 * charged, then the manager activates the item by name.
 */
#pragma once

#include <memory>

#include "core/money/Balance.h"
#include "di/Deps.h"
#include "store/activation/StoreItemsManager.h"
#include "store/purchases/ISoftCurrencyPurchaseProcessor.h"

namespace StoreItemsIntegration {

// Pays a coins item from the balance and grants it; a price the balance cannot pay does nothing.
class SoftCurrencyPurchaseProcessor final : public ISoftCurrencyPurchaseProcessor {
public:
    using Inject = di::Deps<StoreItemsActivation::StoreItemsManager, GameCore::Balance>;

    SoftCurrencyPurchaseProcessor(std::shared_ptr<StoreItemsActivation::StoreItemsManager> manager,
                                  std::shared_ptr<GameCore::Balance> balance)
        : m_Manager(std::move(manager)), m_Balance(std::move(balance)) {}

    bool IsBought(std::string_view name) const override { return m_Manager->IsBought(name); }
    bool IsEnough(ProjectUtils::BigNumber value) const override { return m_Balance->IsEnough(value); }
    // Gives no result, so a caller that has to tell a refusal from a purchase asks IsEnough
    // beforehand.
    void Purchase(std::string_view name, ProjectUtils::BigNumber price) override {
        if (!m_Balance->IsEnough(price)) {
            return;
        }
        // Charged before the activation, so whatever reacts to the item sees the balance with the
        // price already taken off.
        m_Balance->Spend(price);
        m_Manager->Activate(name);
    }

private:
    std::shared_ptr<StoreItemsActivation::StoreItemsManager> m_Manager;
    std::shared_ptr<GameCore::Balance> m_Balance;
};

}  // namespace StoreItemsIntegration
