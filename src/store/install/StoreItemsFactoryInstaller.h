#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace StoreItemsIntegration {

// Store items for screens: prices, discounts and old rewards, the coins purchases, the handlers
// of a completed payment and the task that loads the products.
class StoreItemsFactoryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace StoreItemsIntegration
