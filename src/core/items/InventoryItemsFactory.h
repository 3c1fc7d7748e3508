#pragma once

#include <memory>
#include <string_view>

#include "core/catalogue/InventoryLibrary.h"
#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"

namespace GameCore {

class InventoryItemsFactory final : public IItemsFactory {
public:
    // What the game's factory gives back of a bought item's price when it is dropped or replaced.
    static constexpr double ReplacedItemRefoundMultiplier = 0.0;

    InventoryItemsFactory(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                          double refoundMultiplier);
    ItemPtr Create(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    double m_RefoundMultiplier;
};

}  // namespace GameCore
