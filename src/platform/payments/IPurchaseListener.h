#pragma once

#include <functional>

#include "platform/payments/IProduct.h"

namespace StoreItemsIntegration {

// Hears a completed payment; the store grants, reports and saves on it. A real payment layer
// calls it only for a transaction it has verified. The transaction is finished only when the
// listener calls finish, once the grant is kept, at once or later in the run: until then it stays
// pending, and the payment layer hands it over again at the next start. Calls of finish after
// the first do nothing.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual void OnPurchased(const IProduct& product, std::function<void()> finish) = 0;
};

}  // namespace StoreItemsIntegration
