#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "ui/items/ItemAdapters.h"
#include "ui/items/ItemsView.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"

namespace ItemsListView {

using Items = std::vector<ItemsView::ItemPtr>;

// The ordered cells of one list screen, made afresh for every call.
class IItemsListBuilder {
public:
    virtual ~IItemsListBuilder() = default;
    virtual Items GetItems(std::string_view category) = 0;
};

// Investments, delimiters and catalogue ranges, read in the order they were added.
class InventoryItemsListBuilder final : public IItemsListBuilder {
public:
    struct Item {
        std::string Name;
        std::string Category;
        ItemsView::Payment Payment;
    };
    class IRange {
    public:
        virtual ~IRange() = default;
        virtual std::vector<Item> GetItems(std::string_view key) const = 0;
    };
    using KeyPredicate = std::function<bool(std::string_view key)>;

    explicit InventoryItemsListBuilder(
        std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory);

    void AddRange(std::shared_ptr<const IRange> range);
    // Without a predicate the delimiter is always there.
    void AddDelimiter(std::optional<LocalizationUtils::LocalizedString> title, KeyPredicate predicate = {});

    Items GetItems(std::string_view category) override;

private:
    std::vector<std::function<void(InventoryItemsListBuilder&)>> m_Actions;
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> m_Factory;
    std::string m_Category;
    Items m_Result;
};

// The inventory records of a category, cheapest monthly payment first.
class InventoryItemsRange final : public InventoryItemsListBuilder::IRange {
public:
    InventoryItemsRange(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                        std::optional<std::string> category, std::optional<std::string> section,
                        std::optional<std::uint32_t> minLevel = std::nullopt,
                        std::optional<std::uint32_t> maxLevel = std::nullopt);
    std::vector<InventoryItemsListBuilder::Item> GetItems(std::string_view key) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    std::optional<std::string> m_Category;
    std::optional<std::string> m_Section;
    std::optional<std::uint32_t> m_MinLevel;
    std::optional<std::uint32_t> m_MaxLevel;
};

// The courses of a section, by level.
class EducationItemsRange final : public InventoryItemsListBuilder::IRange {
public:
    EducationItemsRange(std::shared_ptr<const CoreItems::EducationLibrary> library,
                        std::optional<std::string> section,
                        std::optional<std::uint32_t> minLevel = std::nullopt,
                        std::optional<std::uint32_t> maxLevel = std::nullopt);
    std::vector<InventoryItemsListBuilder::Item> GetItems(std::string_view key) const override;

private:
    std::shared_ptr<const CoreItems::EducationLibrary> m_Library;
    std::optional<std::string> m_Section;
    std::optional<std::uint32_t> m_MinLevel;
    std::optional<std::uint32_t> m_MaxLevel;
};

// The jobs of the key's level in one section, in career order. The cars a job needs join once
// the cars collection exists.
class JobItemsRange final : public InventoryItemsListBuilder::IRange {
public:
    JobItemsRange(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category,
                  std::string section);
    std::vector<InventoryItemsListBuilder::Item> GetItems(std::string_view key) const override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    std::string m_Category;
    std::string m_Section;
};

// One builder per list key; an unknown key gives an empty list.
class AggregateItemsListBuilder final : public IItemsListBuilder {
public:
    // A null builder removes the key.
    void SetBuilder(const std::string& key, std::shared_ptr<IItemsListBuilder> builder);
    std::vector<std::string> GetKeys() const;
    Items GetItems(std::string_view category) override;

private:
    std::map<std::string, std::shared_ptr<IItemsListBuilder>, std::less<>> m_BuilderPerCategory;
};

class ConcatItemsListBuilder final : public IItemsListBuilder {
public:
    ConcatItemsListBuilder(std::shared_ptr<IItemsListBuilder> first,
                           std::shared_ptr<IItemsListBuilder> second);
    Items GetItems(std::string_view category) override;

private:
    std::shared_ptr<IItemsListBuilder> m_FirstBuilder;
    std::shared_ptr<IItemsListBuilder> m_SecondBuilder;
};

// The information cell that heads a welfare list: health for "Health", happiness for "Happiness",
// life energy for any other key.
class WelfareInfoItemsListBuilder final : public IItemsListBuilder {
public:
    Items GetItems(std::string_view category) override;
};

// Packs the inner items into rows of a fixed length; an item the predicate picks stands alone.
class ItemsListBuilderRowComposerDecorator final : public IItemsListBuilder {
public:
    using ItemPredicate = std::function<bool(const ItemsView::Item&)>;
    ItemsListBuilderRowComposerDecorator(std::shared_ptr<IItemsListBuilder> builder, unsigned rowLength,
                                         ItemPredicate singleItem = {});
    Items GetItems(std::string_view category) override;

private:
    void CloseRow();

    std::shared_ptr<IItemsListBuilder> m_Builder;
    unsigned m_RowLength;
    ItemPredicate m_SingleItemPred;
    Items m_Row;
    Items m_Result;
};

// An untitled delimiter between neighbours of different categories.
class ItemsListBuilderDelimiterDecorator final : public IItemsListBuilder {
public:
    explicit ItemsListBuilderDelimiterDecorator(std::shared_ptr<IItemsListBuilder> builder);
    Items GetItems(std::string_view category) override;

private:
    std::shared_ptr<IItemsListBuilder> m_Builder;
};

// Which section of a screen with a section menu holds an item.
class IItemsListSectionsResolver {
public:
    static constexpr int NotFound = -1;
    virtual ~IItemsListSectionsResolver() = default;
    virtual int GetSectionIndex(std::string_view category, std::string_view itemName) const = 0;
};

class ItemsListSectionsResolver final : public IItemsListSectionsResolver {
public:
    using Inject = di::Deps<CoreItems::JobLibrary, CoreItems::InventoryLibrary>;
    ItemsListSectionsResolver(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                              std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary);
    int GetSectionIndex(std::string_view category, std::string_view itemName) const override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_InventoryLibrary;
};

// Composes the lists of every screen from the catalogues as they are when first asked.
class ItemsListBuilderFactory {
public:
    using Inject = di::Deps<CoreItems::InventoryLibrary, CoreItems::EducationLibrary, CoreItems::JobLibrary,
                            LocalizationUtils::Localization, ItemsViewIntegration::InventoryItemsFactory>;
    ItemsListBuilderFactory(std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
                            std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
                            std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                            std::shared_ptr<const LocalizationUtils::Localization> localization,
                            std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory);

    std::shared_ptr<AggregateItemsListBuilder> CreateItemsListBuilder() const;

private:
    std::shared_ptr<IItemsListBuilder> CreateInventoryList(std::optional<std::string> category) const;
    std::shared_ptr<IItemsListBuilder> CreateJobList() const;
    std::shared_ptr<IItemsListBuilder> CreateEducationList() const;

    std::shared_ptr<const CoreItems::InventoryLibrary> m_InventoryLibrary;
    std::shared_ptr<const CoreItems::EducationLibrary> m_EducationLibrary;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> m_InventoryItemsFactory;
};

// Binds the cell items' factory, the list builder of every screen and the sections resolver.
class ItemsListBuilderInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsListView
