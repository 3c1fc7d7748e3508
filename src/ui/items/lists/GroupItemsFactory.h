/*
 * Declares an item factory that composes two others, one for the row and one for its cells. Both
 * are shared and must be non-null, or the constructor throws.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/model/Item.h"

namespace ItemsListView {

// Rows of several cells: the row object from one factory, each cell from another.
class GroupItemsFactory final : public ItemsView::IItemsFactory {
public:
    GroupItemsFactory(std::shared_ptr<ItemsView::IItemsFactory> container,
                      std::shared_ptr<ItemsView::IItemsFactory> child);
    std::string GetCacheID(const ItemsView::ItemPtr& item) override;
    engine::GameObject* Create(const ItemsView::ItemPtr& item) override;
    // Here the cell is the whole row; its children are updated in place and none are added or
    // removed.
    void Set(engine::GameObject& cell, const ItemsView::ItemPtr& item) override;
    float GetHeight(const ItemsView::ItemPtr& item) override;

private:
    std::shared_ptr<ItemsView::IItemsFactory> m_ContainerItemsFactory;
    std::shared_ptr<ItemsView::IItemsFactory> m_ChildItemsFactory;
};

}  // namespace ItemsListView
