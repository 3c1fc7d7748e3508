/*
 * Declares a factory that serves one template for every item, with the path, the lookup and the
 * measured height kept in a LazyCellPrefab.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/items/factories/AggregateItemsFactory.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/prefabs/LazyCellPrefab.h"
#include "ui/items/model/Item.h"

namespace ItemsListView {

// A template built as it is: no injection, no item.
class ResourceItemsFactory final : public ItemsView::IItemsFactory {
public:
    ResourceItemsFactory(std::shared_ptr<engine::Engine> engine, std::string resourcePath);

    std::string GetCacheID(const ItemsView::ItemPtr& item) override;
    // Returns null while the template is missing.
    engine::GameObject* Create(const ItemsView::ItemPtr& item) override;
    // Does nothing, as the cell looks the same whichever item it stands for.
    void Set(engine::GameObject& cell, const ItemsView::ItemPtr& item) override {}
    float GetHeight(const ItemsView::ItemPtr& item) override;

private:
    ItemsView::LazyCellPrefab m_Prefab;
};

}  // namespace ItemsListView
