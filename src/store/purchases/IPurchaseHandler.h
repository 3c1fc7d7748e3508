/*
 * Reacts to a completed payment; IPurchaseKeeper::Keep comes after every handler has run.
 */
#pragma once

#include "platform/payments/IProduct.h"

namespace StoreItemsIntegration {

class IPurchaseHandler {
public:
    virtual ~IPurchaseHandler() = default;
    virtual void OnPurchased(const IProduct& product) = 0;
};

}  // namespace StoreItemsIntegration
