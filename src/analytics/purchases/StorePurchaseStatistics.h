/*
 * Links the store to analytics: a product logged by the store is converted to the analytics
 * Product and handed to the purchase fan-out.
 */
#pragma once

#include <memory>

#include "analytics/purchases/ProductStatisticsConverter.h"
#include "analytics/routing/PurchaseReporter.h"
#include "di/Deps.h"
#include "store/purchases/IPurchaseStatistics.h"

namespace Statistics {

// The store's completed payments reach every purchase reporter.
class StorePurchaseStatistics final : public StoreItemsIntegration::IPurchaseStatistics {
public:
    using Inject = di::Deps<PurchaseReporter>;

    explicit StorePurchaseStatistics(std::shared_ptr<PurchaseReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    // No networks are named here, so the one-argument overload applies the fan-out's own default
    // filter.
    void LogPurchase(const StoreItemsIntegration::IProduct& product) override {
        m_Reporter->LogPurchase(ProductStatisticsConverter::Convert(product));
    }

private:
    std::shared_ptr<PurchaseReporter> m_Reporter;
};

}  // namespace Statistics
