#pragma once

#include <memory>

#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"

namespace GameCore {

// A grant never takes the character down: an inventory item (other than a course) below the
// level held in its category is dropped.
class NotLowerItemsProcessor final : public IItemsProcessor {
public:
    NotLowerItemsProcessor(std::shared_ptr<const Inventory> inventory,
                           std::shared_ptr<IItemsProcessor> inner);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override { m_Inner->Deactivate(item); }
    void Restore(const ItemPtr& item) override { m_Inner->Restore(item); }

private:
    std::shared_ptr<const Inventory> m_Inventory;
    std::shared_ptr<IItemsProcessor> m_Inner;
};

}  // namespace GameCore
