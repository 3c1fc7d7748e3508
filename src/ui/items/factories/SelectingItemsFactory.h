/*
 * Forwards each factory call to whichever factory Select returns for the item, so a subclass only
 * has to supply that choice.
 */
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ResourceItemsFactory.h"
#include "ui/items/model/Item.h"

namespace ItemsListView {

// Chooses between two factories per item; every slot follows the same choice.
class SelectingItemsFactory : public ItemsView::IItemsFactory {
public:
    std::string GetCacheID(const ItemsView::ItemPtr& item) override { return Select(item).GetCacheID(item); }
    engine::GameObject* Create(const ItemsView::ItemPtr& item) override { return Select(item).Create(item); }
    void Set(engine::GameObject& cell, const ItemsView::ItemPtr& item) override {
        Select(item).Set(cell, item);
    }
    float GetHeight(const ItemsView::ItemPtr& item) override { return Select(item).GetHeight(item); }

protected:
    // Asked again on every call: the answer for an item should hold between Create and Set, or
    // another factory would fill the cell.
    virtual ItemsView::IItemsFactory& Select(const ItemsView::ItemPtr& item) const = 0;
};

}  // namespace ItemsListView
