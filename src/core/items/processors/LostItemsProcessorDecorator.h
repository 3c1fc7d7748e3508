#pragma once

#include <memory>

#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"

namespace GameCore {

// Dismissal: every item it drops is first remembered among the lost items the player is shown.
// Only drops pass; taking and restoring do nothing here.
class LostItemsProcessorDecorator final : public IItemsProcessor {
public:
    LostItemsProcessorDecorator(std::shared_ptr<Inventory> lostItems,
                                std::shared_ptr<IItemsProcessor> itemsProcessor);
    void Activate(const ItemPtr&) override {}
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<Inventory> m_LostItems;
    std::shared_ptr<IItemsProcessor> m_ItemsProcessor;
};

}  // namespace GameCore
