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

using ItemsView::IItemsFactory;
using ItemsView::ItemPtr;

// A template built as it is: no injection, no item.
class ResourceItemsFactory final : public IItemsFactory {
public:
    ResourceItemsFactory(std::shared_ptr<engine::Engine> engine, std::string resourcePath);

    std::string GetCacheID(const ItemPtr& item) override;
    engine::GameObject* Create(const ItemPtr& item) override;
    void Set(engine::GameObject& cell, const ItemPtr& item) override {}
    float GetHeight(const ItemPtr& item) override;

private:
    ItemsView::LazyCellPrefab m_Prefab;
};

}  // namespace ItemsListView
