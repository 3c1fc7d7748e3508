#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace StoreItemsIntegration {

// The paid products of the catalogue, for the payment layer.
class ProductDefinitionInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace StoreItemsIntegration
