#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/prefabs/LazyCellPrefab.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// Hands the item to every item component of the cell, inactive ones included.
void HandItem(engine::GameObject& cell, const ItemPtr& item);

// The plain template factory: cells made through the object factory, so their components get
// their services before the item.
class ItemsFactory final : public IItemsFactory {
public:
    ItemsFactory(std::shared_ptr<engine::Engine> engine,
                 std::shared_ptr<ProjectUtils::IGameObjectFactory> factory, std::string resourcesPath);

    std::string GetCacheID(const ItemPtr& item) override;
    engine::GameObject* Create(const ItemPtr& item) override;
    void Set(engine::GameObject& cell, const ItemPtr& item) override;
    float GetHeight(const ItemPtr& item) override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    LazyCellPrefab m_Prefab;
};

}  // namespace ItemsView
