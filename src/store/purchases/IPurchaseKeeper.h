#pragma once

#include <functional>

#include "platform/payments/IProduct.h"

namespace StoreItemsIntegration {

// Keeps what a payment granted, after every purchase handler has run: calls finish once the grant
// is saved, which may be at once, later in the run, or never (the payment layer then hands the
// payment over again at the next start).
class IPurchaseKeeper {
public:
    virtual ~IPurchaseKeeper() = default;
    virtual void Keep(const IProduct& product, std::function<void()> finish) = 0;
};

}  // namespace StoreItemsIntegration
