#pragma once

#include <memory>

#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"

namespace GameCore {

// One item per category: taking an item ends the first held item of its category. The ended item
// goes through the root chain, which owns this step; the step holds it weakly.
class UniqueCategoryItemsProcessor final : public IItemsProcessor {
public:
    UniqueCategoryItemsProcessor(std::shared_ptr<const Inventory> inventory,
                                 std::weak_ptr<IItemsProcessor> root);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr&) override {}
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<const Inventory> m_Inventory;
    std::weak_ptr<IItemsProcessor> m_ItemsProcessor;
};

}  // namespace GameCore
