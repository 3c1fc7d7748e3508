#pragma once

#include "platform/payments/IProduct.h"

namespace StoreItemsIntegration {

// Hears a completed payment; the store grants, reports and saves on it. A real payment layer
// calls it only for a transaction it has verified, and finishes the transaction after it.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual void OnPurchased(const IProduct& product) = 0;
};

}  // namespace StoreItemsIntegration
