#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/model/Item.h"
#include "util/ui/GameObjectsCache.h"
#include "util/ui/IItemsFactory.h"
#include "util/ui/LazyListBehaviour.h"

namespace ItemsListView {

// The lazy list's rows made from the cell factory, parked in the shared cache by cell kind.
class ItemsFactoryAdapter final : public ProjectUtils::IItemsFactory<ItemsView::ItemPtr> {
public:
    ItemsFactoryAdapter(std::shared_ptr<ItemsView::IItemsFactory> factory,
                        std::shared_ptr<ProjectUtils::GameObjectsCache> cache);
    float GetHeight(const ItemsView::ItemPtr& item) override;
    engine::GameObject* Create(const ItemsView::ItemPtr& item, float width) override;
    bool Release(engine::GameObject* transform, const ItemsView::ItemPtr& item) override;

private:
    std::shared_ptr<ItemsView::IItemsFactory> m_Factory;
    std::shared_ptr<ProjectUtils::GameObjectsCache> m_Cache;
};

}  // namespace ItemsListView
