#pragma once

#include <memory>

#include "core/items/ItemsSaveHandler.h"
#include "di/Container.h"

namespace GameCore {

// The held items with their save record and their split for the screens; the date each held item
// was taken and the items dropped since the last settlement, with their save record and what the
// dropped items still owe. Needs the calendar, the items factory, the dependency set and the
// root's item chain.
class ItemsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<ItemsSaveHandler> CreateItemsSaveHandler(di::Container& context);
};

}  // namespace GameCore
