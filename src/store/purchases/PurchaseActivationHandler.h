/*
 * Links payments to the catalogue: a purchase comes in as a product and goes on to the items
 * manager as a name.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "store/activation/StoreItemsManager.h"
#include "store/purchases/IPurchaseHandler.h"

namespace StoreItemsIntegration {

// A completed payment grants its catalogue item.
class PurchaseActivationHandler final : public IPurchaseHandler {
public:
    using Inject = di::Deps<StoreItemsActivation::StoreItemsManager>;

    explicit PurchaseActivationHandler(std::shared_ptr<StoreItemsActivation::StoreItemsManager> manager)
        : m_Manager(std::move(manager)) {}

    // The product's name is the only link, so it must be the one the catalogue item goes by.
    void OnPurchased(const IProduct& product) override { m_Manager->Activate(product.Name()); }

private:
    std::shared_ptr<StoreItemsActivation::StoreItemsManager> m_Manager;
};

}  // namespace StoreItemsIntegration
