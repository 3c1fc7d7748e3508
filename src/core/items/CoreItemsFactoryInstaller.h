#pragma once

#include <memory>

#include "core/items/ItemsFactory.h"
#include "di/Container.h"

namespace GameCore {

// The factory of live items from their names: inventory (nothing given back on dropping), jobs,
// then education.
class CoreItemsFactoryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<ItemsFactory> CreateItemsFactory(di::Container& context);
};

}  // namespace GameCore
