#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "store/purchases/IPurchaseHandler.h"
#include "store/purchases/IPurchaseStatistics.h"

namespace StoreItemsIntegration {

// Reports a completed payment, after its grant; nothing while no analytics is bound.
class StatisticsPurchaseHandler final : public IPurchaseHandler {
public:
    using Inject = di::Deps<di::Optional<IPurchaseStatistics>>;

    explicit StatisticsPurchaseHandler(di::Optional<IPurchaseStatistics> statistics)
        : m_Statistics(std::move(statistics)) {}

    void OnPurchased(const IProduct& product) override {
        if (m_Statistics) {
            m_Statistics->LogPurchase(product);
        }
    }

private:
    std::shared_ptr<IPurchaseStatistics> m_Statistics;
};

}  // namespace StoreItemsIntegration
