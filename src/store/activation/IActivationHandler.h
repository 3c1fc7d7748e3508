#pragma once

#include "store/catalogue/Item.h"

namespace StoreItemsActivation {

// Hears every grant once, with the catalogue item as granted (a bundle as the bundle).
class IActivationHandler {
public:
    virtual ~IActivationHandler() = default;
    virtual void OnActivated(const StoreItems::Item& item) = 0;
};

}  // namespace StoreItemsActivation
