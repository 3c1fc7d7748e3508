#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/payments/IProduct.h"

namespace StoreItemsIntegration {

// Where the products and their local prices come from.
class IStore {
public:
    virtual ~IStore() = default;
    virtual bool IsLoaded() const = 0;
    // Null while not loaded or for an unknown name.
    virtual std::shared_ptr<const IProduct> GetProduct(std::string_view name) const = 0;
    // The completion runs once the attempt has ended, loaded or not.
    virtual void Load(std::function<void()> completionHandler) = 0;
};

}  // namespace StoreItemsIntegration
