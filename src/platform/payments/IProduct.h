#pragma once

#include <string>

#include "platform/payments/Price.h"

namespace StoreItemsIntegration {

// A paid catalogue item as the payment layer delivers it, with its local price.
class IProduct {
public:
    virtual ~IProduct() = default;
    // The catalogue item's name.
    virtual const std::string& Name() const = 0;
    // The full product id.
    virtual const std::string& StoreID() const = 0;
    virtual const StoreItemsIntegration::Price& Price() const = 0;
    virtual const StoreItemsIntegration::Price& PriceInUSD() const = 0;
};

}  // namespace StoreItemsIntegration
