#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "core/catalogue/jobs/JobBalanceDispatcher.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/queries/NextJobDetector.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "ui/items/ItemsView.h"
#include "ui/items/factories/ItemsFactories.h"
#include "ui/items/lists/ItemsListBuilders.h"
#include "util/buttons/ToggleGroupBehaviour.h"
#include "util/ui/GameObjectsCache.h"
#include "util/ui/LazyListBehaviour.h"

namespace ItemsListView {

using ItemsLazyList = ProjectUtils::LazyListBehaviour<ItemsView::ItemPtr>;

// Chooses the row a list opens on; -1 is none.
class IFocus {
public:
    static constexpr int NotFound = -1;
    virtual ~IFocus() = default;
    virtual int GetFocusedItemIndex(std::string_view category, const Items& items) const = 0;
};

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

// Rows of several cells: the row object from one factory, each cell from another.
class GroupItemsFactory final : public ItemsView::IItemsFactory {
public:
    GroupItemsFactory(std::shared_ptr<ItemsView::IItemsFactory> container,
                      std::shared_ptr<ItemsView::IItemsFactory> child);
    std::string GetCacheID(const ItemsView::ItemPtr& item) override;
    engine::GameObject* Create(const ItemsView::ItemPtr& item) override;
    void Set(engine::GameObject& cell, const ItemsView::ItemPtr& item) override;
    float GetHeight(const ItemsView::ItemPtr& item) override;

private:
    std::shared_ptr<ItemsView::IItemsFactory> m_ContainerItemsFactory;
    std::shared_ptr<ItemsView::IItemsFactory> m_ChildItemsFactory;
};

// Hands a built list to the virtualised scroll view and opens it on the focused row.
class ItemsListBehaviour final : public engine::Behaviour,
                                 public ProjectUtils::Injectable<ItemsListBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ItemsView::IItemsFactory>,
                            di::Optional<ProjectUtils::GameObjectsCache>, di::Optional<IFocus>>;
    void Init(di::Optional<ItemsView::IItemsFactory> factory,
              di::Optional<ProjectUtils::GameObjectsCache> cache, di::Optional<IFocus> focus);

    ItemsLazyList* m_Items = nullptr;
    bool m_ResetItems = false;

    void SetItems(std::string_view category, const Items& items, std::string_view focusedItemName = {});
    const std::string& CurrentCategory() const { return m_CurrentCategory; }
    // The row chosen for these items, as SetItems would.
    int GetFocusedIndex(std::string_view category, const Items& items,
                        std::string_view focusedItemName) const;

private:
    std::shared_ptr<const IFocus> m_Focus;
    std::string m_CurrentCategory;
};

// Asks the bound builder for the screen's list.
class IItemsListBuilderBehaviour {
public:
    virtual ~IItemsListBuilderBehaviour() = default;
    virtual void SetList(std::string_view category, std::string_view focusedItemName) = 0;
};

class ItemsListBuilderBehaviour final : public engine::Behaviour,
                                        public IItemsListBuilderBehaviour,
                                        public ProjectUtils::Injectable<ItemsListBuilderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IItemsListBuilder>>;
    void Init(di::Optional<IItemsListBuilder> builder) { m_Builder = std::move(builder); }

    ItemsListBehaviour* m_List = nullptr;
    engine::Event<std::string> m_OnListChanged;

    void SetList(std::string_view category, std::string_view focusedItemName) override;
    const std::string& Category() const { return m_Category; }

private:
    std::shared_ptr<IItemsListBuilder> m_Builder;
    std::string m_Category;
};

// A screen whose lists are split into numbered sections (job levels, partners and lovers): the
// key is the category followed by the section number, "Job3", "Marital1".
class ItemsListSectionsBuilderBehaviour final
    : public engine::Behaviour,
      public IItemsListBuilderBehaviour,
      public ProjectUtils::Injectable<ItemsListSectionsBuilderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IItemsListBuilder>, di::Optional<IItemsListSectionsResolver>>;
    void Init(di::Optional<IItemsListBuilder> builder, di::Optional<IItemsListSectionsResolver> resolver) {
        m_Builder = std::move(builder);
        m_Resolver = std::move(resolver);
    }

    ItemsListBehaviour* m_List = nullptr;
    // The tabs of the sections; none means section 0 alone.
    ProjectUtils::ToggleGroupBehaviour* m_Menu = nullptr;
    engine::Event<std::string> m_OnListChanged;

    void SetList(std::string_view category, std::string_view focusedItemName) override;
    // The section menu's change hook: shows the list of the menu's active section.
    void SetSection(int index);
    void RecreateItems();
    int Section() const { return m_Menu ? m_Menu->ActiveToggleIndex() : 0; }
    std::string Key() const;

private:
    void UpdateList(std::string_view focusedItemName);

    std::shared_ptr<IItemsListBuilder> m_Builder;
    std::shared_ptr<const IItemsListSectionsResolver> m_Resolver;
    std::string m_Category;
};

// Rebuilds the sections' shown list when the job catalogue is replaced by another variant.
class InventoryItemsRecreateBehaviour final
    : public engine::Behaviour,
      public CoreItems::IJobBalanceHandler,
      public ProjectUtils::Injectable<InventoryItemsRecreateBehaviour> {
public:
    using Inject = di::Deps<di::Optional<CoreItems::JobBalanceDispatcher>>;
    ~InventoryItemsRecreateBehaviour() override;
    void Init(di::Optional<CoreItems::JobBalanceDispatcher> dispatcher);

    ItemsListSectionsBuilderBehaviour* m_BuilderBehaviour = nullptr;

    void OnBalanceChanged() override;

private:
    std::shared_ptr<CoreItems::JobBalanceDispatcher> m_Dispatcher;
};

// Focus rules.
class AggregateItemsFocus final : public IFocus {
public:
    void SetFocus(const std::string& key, std::shared_ptr<const IFocus> focus) {
        m_FocusPerCategory[key] = std::move(focus);
    }
    void SetDefaultFocus(std::shared_ptr<const IFocus> focus) { m_DefaultFocus = std::move(focus); }
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::map<std::string, std::shared_ptr<const IFocus>, std::less<>> m_FocusPerCategory;
    std::shared_ptr<const IFocus> m_DefaultFocus;
};

// The next job; the car it needs joins once the cars collection exists.
class NextJobFocus final : public IFocus {
public:
    NextJobFocus(std::shared_ptr<const GameCore::NextJobDetector> detector,
                 std::shared_ptr<const IFocus> chained);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
    std::shared_ptr<const IFocus> m_ChainedFocus;
};

// The first item after the last one owned, skipping premium ones and the ignored categories.
class FirstOrNextAfterOwnedNotPremiumItemFocus final : public IFocus {
public:
    FirstOrNextAfterOwnedNotPremiumItemFocus(std::shared_ptr<const GameCore::ItemsStateResolver> resolver,
                                             std::set<std::string, std::less<>> ignoreCategories);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_ItemsStateResolver;
    std::set<std::string, std::less<>> m_IgnoreCategories;
};

// The first item of the key's category neither owned nor premium, else the last row.
class FirstNotOwnedNotPremiumItemFocus final : public IFocus {
public:
    explicit FirstNotOwnedNotPremiumItemFocus(std::shared_ptr<const GameCore::ItemsStateResolver> resolver);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_ItemsStateResolver;
};

// The last owned item, else the first one, outside one category.
class FirstOrOwnedItemFocus final : public IFocus {
public:
    FirstOrOwnedItemFocus(std::shared_ptr<const GameCore::ItemsStateResolver> resolver,
                          std::string ignoreCategory);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_ItemsStateResolver;
    std::string m_IgnoreCategory;
};

// The focused row of each list, remembered in memory for this run.
class ItemsListPrefs {
public:
    void SetFocusedItemIndex(const std::string& key, int index) { m_Values[key] = index; }
    int GetFocusedItemIndex(std::string_view key) const;

private:
    std::map<std::string, int, std::less<>> m_Values;
};

class PrefsItemsFocus final : public IFocus {
public:
    explicit PrefsItemsFocus(std::shared_ptr<const ItemsListPrefs> prefs) : m_Prefs(std::move(prefs)) {}
    int GetFocusedItemIndex(std::string_view category, const Items&) const override {
        return m_Prefs ? m_Prefs->GetFocusedItemIndex(category) : NotFound;
    }

private:
    std::shared_ptr<const ItemsListPrefs> m_Prefs;
};

// Asks the chained rule with another key for one key, falling back to the key itself.
class CategoryChangeFocusDecorator final : public IFocus {
public:
    CategoryChangeFocusDecorator(std::string target, std::string result,
                                 std::shared_ptr<const IFocus> chained);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::string m_TargetCategory;
    std::string m_ResultCategory;
    std::shared_ptr<const IFocus> m_ChainedFocus;
};

// Binds the prefs and the shared focus chain.
class ItemsListFocusInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<IFocus> CreateItemsListFocus(di::Container& context);
};

}  // namespace ItemsListView
