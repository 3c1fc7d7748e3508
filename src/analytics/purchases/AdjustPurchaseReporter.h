/*
 * A purchase reporter for the Adjust network that takes its order and network list from
 * ServiceReporter.
 */
#pragma once

#include <memory>

#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/services/AdjustService.h"
#include "analytics/services/ServiceReporter.h"

namespace Statistics {

// The attribution service's purchase event, in the store's currency.
class AdjustPurchaseReporter final : public IPurchaseReporter, private ServiceReporter {
public:
    AdjustPurchaseReporter(std::shared_ptr<AdjustService> adjustService, std::string purchaseToken);

    // The base is private, so these forwards are what exposes its Order and GetNetworks, and they
    // also fulfil the interface.
    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    std::shared_ptr<AdjustService> m_AdjustService;
    // Set once at construction and sent with every purchase, whatever the product.
    std::string m_PurchaseToken;
};

}  // namespace Statistics
