#pragma once

#include <memory>

#include "core/items/ItemsSaveHandler.h"
#include "di/Container.h"

namespace GameCore {

// The held items with their save record, and their split for the screens. Needs the items
// factory, the dependency set and the root's item chain.
class ItemsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<ItemsSaveHandler> CreateItemsSaveHandler(di::Container& context);
};

}  // namespace GameCore
