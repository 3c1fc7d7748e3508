#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// Makes the cell of an item for a list or a panel. Cells with the same cache id are
// interchangeable, so a pooled cell of that id may be re-targeted with Set.
class IItemsFactory {
public:
    virtual ~IItemsFactory() = default;
    virtual std::string GetCacheID(const ItemPtr& item) = 0;
    // The new cell's root at the top of the active scene; null when nothing can be made.
    virtual engine::GameObject* Create(const ItemPtr& item) = 0;
    virtual void Set(engine::GameObject& cell, const ItemPtr& item) = 0;
    virtual float GetHeight(const ItemPtr& item) = 0;
};

using ItemsFactoryPtr = std::shared_ptr<IItemsFactory>;

}  // namespace ItemsView
