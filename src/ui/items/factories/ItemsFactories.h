#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"
#include "core/queries/ItemsInfoResolver.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"
#include "ui/items/ItemsView.h"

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

// A cell template known by path, with the height of its root measured once.
struct CellPrefab {
    std::string Path;
    float Height = 0.0f;
};

// Looks a template up and measures it: built once, uninjected, under an inactive holder, so
// none of its components wakes.
class CellPrefabLoader {
public:
    static std::optional<CellPrefab> Load(engine::Engine& engine, std::string_view path);
};

// One template looked up on first need and kept; a missing one is looked up again next time, as it
// may be registered later.
class LazyCellPrefab {
public:
    LazyCellPrefab(std::shared_ptr<engine::Engine> engine, std::string path);

    const std::string& Path() const { return m_Path; }
    engine::Engine& Engine() const { return *m_Engine; }
    // Null while there is no template.
    const CellPrefab* Get();
    // 0 without a template.
    float Height() {
        const CellPrefab* prefab = Get();
        return prefab != nullptr ? prefab->Height : 0.0f;
    }

private:
    std::shared_ptr<engine::Engine> m_Engine;
    std::string m_Path;
    std::optional<CellPrefab> m_Prefab;
};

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

// One factory per category, else the default (which may be missing).
class AggregateItemsFactory final : public IItemsFactory {
public:
    explicit AggregateItemsFactory(ItemsView::ItemsFactoryPtr defaultFactory = nullptr);

    // A category set again keeps the last factory.
    void SetFactory(std::string_view category, ItemsView::ItemsFactoryPtr factory);

    std::string GetCacheID(const ItemPtr& item) override;
    engine::GameObject* Create(const ItemPtr& item) override;
    void Set(engine::GameObject& cell, const ItemPtr& item) override;
    float GetHeight(const ItemPtr& item) override;

private:
    IItemsFactory* Select(const ItemPtr& item) const;

    std::map<std::string, ItemsView::ItemsFactoryPtr, std::less<>> m_Factories;
    ItemsView::ItemsFactoryPtr m_DefaultFactory;
};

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

// The premium look for premium items.
class PremiumOrSimpleItemsFactory final : public SelectingItemsFactory {
public:
    PremiumOrSimpleItemsFactory(ItemsView::ItemsFactoryPtr simple, ItemsView::ItemsFactoryPtr premium,
                                std::shared_ptr<const GameCore::ItemsInfoResolver> itemsInfo);

protected:
    IItemsFactory& Select(const ItemPtr& item) const override;

private:
    ItemsView::ItemsFactoryPtr m_SimpleItemsFactory;
    ItemsView::ItemsFactoryPtr m_PremiumItemsFactory;
    std::shared_ptr<const GameCore::ItemsInfoResolver> m_ItemsInfo;
};

// Another look for one item by name.
class SpecialItemsFactory final : public SelectingItemsFactory {
public:
    SpecialItemsFactory(ItemsView::ItemsFactoryPtr simple, ItemsView::ItemsFactoryPtr special,
                        std::string specialItemName);

protected:
    IItemsFactory& Select(const ItemPtr& item) const override;

private:
    ItemsView::ItemsFactoryPtr m_SimpleItemsFactory;
    ItemsView::ItemsFactoryPtr m_SpecialItemFactory;
    std::string m_SpecialItemName;
};

}  // namespace ItemsListView
