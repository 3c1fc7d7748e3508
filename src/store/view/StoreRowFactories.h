#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"
#include "store/items/ItemsFactory.h"
#include "store/view/ItemsPages.h"
#include "store/view/StoreRows.h"
#include "util/localization/Localization.h"
#include "util/ui/GameObjectsCache.h"
#include "util/ui/IGameObjectsCacheFiller.h"
#include "util/ui/IItemsFactory.h"

namespace StoreView {

// Builds and fills the rows of one kind of key.
class IRowFactory {
public:
    virtual ~IRowFactory() = default;
    // The kind of key served (its alternative in StoreRow).
    virtual std::size_t Kind() const = 0;
    virtual float GetHeight(const StoreRow& row) = 0;
    // Rows of one identifier are built alike and serve each other's keys.
    virtual std::string GetItemCacheID(const StoreRow& row) = 0;
    virtual engine::GameObject* Create(const StoreRow& row, float width) = 0;
    virtual void Init(engine::GameObject& object, const StoreRow& row, float width) = 0;
};

using RowFactories = std::vector<std::shared_ptr<IRowFactory>>;

// One template's objects, its height measured on the first need.
class RowTemplate {
public:
    RowTemplate(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects, std::string path)
        : m_Objects(std::move(objects)), m_Path(std::move(path)) {}
    const std::string& Path() const { return m_Path; }
    float Height();
    engine::GameObject* Create();

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Objects;
    std::string m_Path;
    std::optional<float> m_Height;
};

// The rows of one template: the delimiter and the rewards panel need no filling; a header and a
// text row are filled for their key.
class StaticItemsFactory : public IRowFactory {
public:
    static constexpr std::string_view DelimiterPath = "Prefabs/DelimiterStoreItem";
    static constexpr std::string_view RewardsPanelPath = "Prefabs/PurchaseRewardsPanel";

    StaticItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects, std::size_t kind,
                       std::string path)
        : m_Kind(kind), m_Template(std::move(objects), std::move(path)) {}

    std::size_t Kind() const override { return m_Kind; }
    float GetHeight(const StoreRow&) override { return m_Template.Height(); }
    std::string GetItemCacheID(const StoreRow&) override { return m_Template.Path(); }
    engine::GameObject* Create(const StoreRow&, float) override { return m_Template.Create(); }
    void Init(engine::GameObject&, const StoreRow&, float) override {}

private:
    std::size_t m_Kind;
    RowTemplate m_Template;
};

// A section's header.
class HeaderItemsFactory final : public StaticItemsFactory {
public:
    static constexpr std::string_view Path = "Prefabs/HeaderOldStoreItem";

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
    explicit HeaderItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects)
        : StaticItemsFactory(std::move(objects), RowKindOf<StoreSection>(), std::string(Path)) {}
    void Init(engine::GameObject& object, const StoreRow& row, float width) override;
};

// A row of text.
class DescriptionItemsFactory final : public StaticItemsFactory {
public:
    static constexpr std::string_view Path = "Prefabs/DescriptionStoreItem";

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
    explicit DescriptionItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects)
        : StaticItemsFactory(std::move(objects), RowKindOf<Description>(), std::string(Path)) {}
    void Init(engine::GameObject& object, const StoreRow& row, float width) override;
};

// One cell: the template of its type, handed the store item of its name.
class SingleItemsFactory final : public IRowFactory {
public:
    using Inject =
        di::Deps<ProjectUtils::IGameObjectFactory, di::Optional<StoreItemsIntegration::ItemsFactory>>;
    SingleItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects,
                       di::Optional<StoreItemsIntegration::ItemsFactory> items);

    std::size_t Kind() const override { return RowKindOf<SingleItem>(); }
    float GetHeight(const StoreRow& row) override { return CellHeight(std::get<SingleItem>(row)); }
    std::string GetItemCacheID(const StoreRow& row) override {
        return CellCacheID(std::get<SingleItem>(row));
    }
    engine::GameObject* Create(const StoreRow& row, float) override {
        return CreateCell(std::get<SingleItem>(row));
    }
    void Init(engine::GameObject& object, const StoreRow& row, float) override {
        InitCell(object, std::get<SingleItem>(row));
    }

    float CellHeight(const SingleItem& cell);
    std::string CellCacheID(const SingleItem& cell) const { return ItemTemplatePath(cell.Type); }
    engine::GameObject* CreateCell(const SingleItem& cell);
    void InitCell(engine::GameObject& object, const SingleItem& cell) const;

private:
    RowTemplate& TemplateOf(ItemType type);

    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Objects;
    std::shared_ptr<const StoreItemsIntegration::ItemsFactory> m_Items;
    std::array<std::unique_ptr<RowTemplate>, ItemTypesCount> m_Templates;
};

// Two or three cells side by side in an empty row; a row serves any key whose cells use the same
// templates in the same order.
class MultiItemsFactory final : public IRowFactory {
public:
    MultiItemsFactory(std::shared_ptr<SingleItemsFactory> cells, std::size_t kind)
        : m_Cells(std::move(cells)), m_Kind(kind) {}

    std::size_t Kind() const override { return m_Kind; }
    float GetHeight(const StoreRow& row) override;
    std::string GetItemCacheID(const StoreRow& row) override;
    engine::GameObject* Create(const StoreRow& row, float width) override;
    void Init(engine::GameObject& object, const StoreRow& row, float width) override;

private:
    std::vector<const SingleItem*> CellsOf(const StoreRow& row) const;

    std::shared_ptr<SingleItemsFactory> m_Cells;
    std::size_t m_Kind;
};

// An offer's cell: its content's cell with the offer's own parts.
class OfferItemsFactory final : public IRowFactory {
public:
    using Inject = di::Deps<SingleItemsFactory>;
    explicit OfferItemsFactory(std::shared_ptr<SingleItemsFactory> cells) : m_Cells(std::move(cells)) {}

    std::size_t Kind() const override { return RowKindOf<OfferItem>(); }
    float GetHeight(const StoreRow& row) override { return m_Cells->CellHeight(Cell(row)); }
    std::string GetItemCacheID(const StoreRow& row) override { return m_Cells->CellCacheID(Cell(row)); }
    engine::GameObject* Create(const StoreRow& row, float) override { return m_Cells->CreateCell(Cell(row)); }
    // The cell's store item, then the offer to the row's offer components.
    void Init(engine::GameObject& object, const StoreRow& row, float) override;

private:
    static const SingleItem& Cell(const StoreRow& row) { return std::get<OfferItem>(row).GetSingleItem(); }
    std::shared_ptr<SingleItemsFactory> m_Cells;
};

// The lists' row factory: rows come from the objects cache by their identifier, else are built,
// and are filled for their key; released rows are parked again.
class ItemsFactory final : public ProjectUtils::IItemsFactory<StoreRow> {
public:
    using Inject = di::Deps<RowFactories, ProjectUtils::GameObjectsCache>;
    ItemsFactory(RowFactories factories, std::shared_ptr<ProjectUtils::GameObjectsCache> cache);

    float GetHeight(const StoreRow& row) override;
    engine::GameObject* Create(const StoreRow& row, float width) override;
    bool Release(engine::GameObject* object, const StoreRow& row) override;
    // None for a kind nobody serves.
    IRowFactory* SelectFactory(std::size_t kind) const;

private:
    std::map<std::size_t, std::shared_ptr<IRowFactory>> m_Factories;
    std::shared_ptr<ProjectUtils::GameObjectsCache> m_Cache;
};

// Builds one row object for every row of every page while the game loads; they are filled when a
// list takes them.
class ItemsCacheFiller final : public ProjectUtils::IGameObjectsCacheFiller {
public:
    using Inject = di::Deps<RowFactories, PageBuilders>;
    ItemsCacheFiller(RowFactories factories, PageBuilders builders);

    int ItemsCount() const override { return m_ItemsCount; }
    Items GetItems() override;
    IRowFactory* SelectFactory(std::size_t kind) const;

private:
    std::map<std::size_t, std::shared_ptr<IRowFactory>> m_Factories;
    PageBuilders m_Builders;
    int m_ItemsCount = 0;
};

}  // namespace StoreView
