#pragma once

#include <memory>

#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"

namespace GameCore {

// Jobs: taking one ends every held job of another level, and the one of the same level and
// section, so a main and an additional job of equal level can be held together. The ended jobs go
// through the root chain, which owns this step; the step holds it weakly.
class UniqueSectionItemsProcessor final : public IItemsProcessor {
public:
    UniqueSectionItemsProcessor(std::shared_ptr<const Inventory> inventory,
                                std::weak_ptr<IItemsProcessor> root);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr&) override {}
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<const Inventory> m_Inventory;
    std::weak_ptr<IItemsProcessor> m_ItemsProcessor;
};

}  // namespace GameCore
