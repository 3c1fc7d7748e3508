#pragma once

#include "analytics/routing/Networks.h"
#include "analytics/routing/Product.h"

namespace Statistics {

// A receiver of completed purchases.
class IPurchaseReporter {
public:
    virtual ~IPurchaseReporter() = default;
    virtual int Order() const = 0;
    // Empty: universal, serves every network.
    virtual const NetworkList& GetNetworks() const = 0;
    virtual void LogPurchase(const NetworkList& networks, const Product& product) = 0;
};

}  // namespace Statistics
