/*
 * Declares the step that writes directly to the inventory, with no payment or uniqueness check of
 * its own.
 */
#pragma once

#include <memory>

#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"

namespace GameCore {

class InventoryItemsProcessor final : public IItemsProcessor {
public:
    explicit InventoryItemsProcessor(std::shared_ptr<Inventory> inventory);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    // Putting an item back needs the same inventory entry as taking it.
    void Restore(const ItemPtr& item) override { Activate(item); }

private:
    std::shared_ptr<Inventory> m_Inventory;
};

}  // namespace GameCore
