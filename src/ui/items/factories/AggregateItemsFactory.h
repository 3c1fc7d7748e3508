#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ResourceItemsFactory.h"
#include "ui/items/model/Item.h"

namespace ItemsListView {

// One factory per category, else the default (which may be missing).
class AggregateItemsFactory final : public ItemsView::IItemsFactory {
public:
    explicit AggregateItemsFactory(ItemsView::ItemsFactoryPtr defaultFactory = nullptr);

    // A category set again keeps the last factory.
    void SetFactory(std::string_view category, ItemsView::ItemsFactoryPtr factory);

    std::string GetCacheID(const ItemsView::ItemPtr& item) override;
    engine::GameObject* Create(const ItemsView::ItemPtr& item) override;
    void Set(engine::GameObject& cell, const ItemsView::ItemPtr& item) override;
    float GetHeight(const ItemsView::ItemPtr& item) override;

private:
    ItemsView::IItemsFactory* Select(const ItemsView::ItemPtr& item) const;

    std::map<std::string, ItemsView::ItemsFactoryPtr, std::less<>> m_Factories;
    ItemsView::ItemsFactoryPtr m_DefaultFactory;
};

}  // namespace ItemsListView
