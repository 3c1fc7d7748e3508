/*
 * Adapts the inventory catalogue to IItemsLibrary, sharing the library it reads from instead of
 * copying it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/catalogue/InventoryLibrary.h"
#include "core/requirements/libraries/IItemsLibrary.h"
#include "core/requirements/libraries/Item.h"

namespace ItemsRequirements {

// An item's category comes from its record, so one instance can serve several categories.
class InventoryItemsLibrary final : public IItemsLibrary {
public:
    explicit InventoryItemsLibrary(std::shared_ptr<const CoreItems::InventoryLibrary> library);
    std::optional<Item> GetItem(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
};

}  // namespace ItemsRequirements
