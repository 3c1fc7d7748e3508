#pragma once

#include "platform/payments/IProduct.h"

namespace StoreItemsIntegration {

// The purchase report of the analytics, which stand above the store and bind it.
class IPurchaseStatistics {
public:
    virtual ~IPurchaseStatistics() = default;
    virtual void LogPurchase(const IProduct& product) = 0;
};

}  // namespace StoreItemsIntegration
