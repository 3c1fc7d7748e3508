#pragma once

#include <string>

#include "engine/GameObject.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ResourceItemsFactory.h"
#include "ui/items/model/Item.h"

namespace ItemsListView {

using ItemsView::IItemsFactory;
using ItemsView::ItemPtr;

// Chooses between two factories per item; every slot follows the same choice.
class SelectingItemsFactory : public IItemsFactory {
public:
    std::string GetCacheID(const ItemPtr& item) override { return Select(item).GetCacheID(item); }
    engine::GameObject* Create(const ItemPtr& item) override { return Select(item).Create(item); }
    void Set(engine::GameObject& cell, const ItemPtr& item) override { Select(item).Set(cell, item); }
    float GetHeight(const ItemPtr& item) override { return Select(item).GetHeight(item); }

protected:
    virtual IItemsFactory& Select(const ItemPtr& item) const = 0;
};

}  // namespace ItemsListView
