/*
 * Declares the inventory step for items that take time, built on a plain inventory step that does
 * the storing.
 */
#pragma once

#include <memory>

#include "core/items/IExperience.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/ITemporalItem.h"
#include "core/items/Inventory.h"
#include "core/items/processors/InventoryItemsProcessor.h"

namespace GameCore {

// A course whose months are done is held in its completed form.
class TemporalItemsProcessor final : public IItemsProcessor {
public:
    TemporalItemsProcessor(std::shared_ptr<const IExperience> experience,
                           std::shared_ptr<Inventory> inventory);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr& item) override;

private:
    // Decided afresh on each call; no finished flag is stored that could go stale.
    bool IsFinished(const ITemporalItem& item) const;

    std::shared_ptr<const IExperience> m_Experience;
    // Owned by value and used directly, so swapping forms touches the inventory without running
    // other steps.
    InventoryItemsProcessor m_ItemsProcessor;
};

}  // namespace GameCore
