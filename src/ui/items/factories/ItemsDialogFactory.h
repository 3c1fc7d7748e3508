#pragma once

#include <string>

#include "engine/GameObject.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// The panel an item's requirements open in. A new tree for each injection; the activation path
// injects it as this type.
class ItemsDialogFactory final : public IItemsFactory {
public:
    explicit ItemsDialogFactory(ItemsFactoryPtr tree) : m_Tree(std::move(tree)) {}

    std::string GetCacheID(const ItemPtr& item) override { return m_Tree->GetCacheID(item); }
    engine::GameObject* Create(const ItemPtr& item) override { return m_Tree->Create(item); }
    void Set(engine::GameObject& cell, const ItemPtr& item) override { m_Tree->Set(cell, item); }
    float GetHeight(const ItemPtr& item) override { return m_Tree->GetHeight(item); }

private:
    ItemsFactoryPtr m_Tree;
};

}  // namespace ItemsView
