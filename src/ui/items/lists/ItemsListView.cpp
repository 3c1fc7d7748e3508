/*
 * Puts the built items on screen and chooses the one to focus. The builder behaviours form a key,
 * take the items for it from their builder and hand them to ItemsListBehaviour::SetItems, which
 * refills m_Items or only moves its focus. ItemsFactoryAdapter supplies the cells and reuses
 * parked game objects from the cache. When no item is named, an IFocus picks the index:
 * AggregateItemsFocus chooses a rule by category, and some rules pass the question on to a chained
 * one when they find nothing. CreateItemsListFocus sets up that chain.
 */
#include "ui/items/lists/ItemsListView.h"

#include <stdexcept>
#include <utility>

#include "core/items/ItemsNames.h"
#include "ui/items/markers/MarkersFocus.h"

namespace ItemsListView {

using ItemsDefinition::ItemsCategory;

ItemsFactoryAdapter::ItemsFactoryAdapter(std::shared_ptr<ItemsView::IItemsFactory> factory,
                                         std::shared_ptr<ProjectUtils::GameObjectsCache> cache)
    : m_Factory(std::move(factory)), m_Cache(std::move(cache)) {
    if (!m_Factory) {
        throw std::invalid_argument("ItemsFactoryAdapter: the factory is required");
    }
}

float ItemsFactoryAdapter::GetHeight(const ItemsView::ItemPtr& item) {
    return m_Factory->GetHeight(item);
}

// A parked object may still carry the item it showed before, so Set refits it to the new one.
// Without a cache, or with nothing parked under the id, a new object is made.
engine::GameObject* ItemsFactoryAdapter::Create(const ItemsView::ItemPtr& item, float) {
    const std::string id = m_Factory->GetCacheID(item);
    if (m_Cache) {
        if (engine::GameObject* parked = m_Cache->Take(id)) {
            m_Factory->Set(*parked, item);
            return parked;
        }
    }
    return m_Factory->Create(item);
}

// True means the cache has taken the object, under the same id that Create looks up; on false
// nothing was done to it.
bool ItemsFactoryAdapter::Release(engine::GameObject* transform, const ItemsView::ItemPtr& item) {
    if (!m_Cache || !m_Cache->GetContainer()) {
        return false;
    }
    m_Cache->Add(m_Factory->GetCacheID(item), transform);
    return true;
}

GroupItemsFactory::GroupItemsFactory(std::shared_ptr<ItemsView::IItemsFactory> container,
                                     std::shared_ptr<ItemsView::IItemsFactory> child)
    : m_ContainerItemsFactory(std::move(container)), m_ChildItemsFactory(std::move(child)) {
    if (!m_ContainerItemsFactory || !m_ChildItemsFactory) {
        throw std::invalid_argument("GroupItemsFactory: the container and child factories are required");
    }
}

// The number of children is part of the id, so a row of 3 is not reused for a row of 2: Set refits
// the cells a row has but adds and removes none. A container id of "row" with 3 items gives
// "row/3".
std::string GroupItemsFactory::GetCacheID(const ItemsView::ItemPtr& item) {
    auto group = std::dynamic_pointer_cast<const GroupItem>(item);
    return group ? m_ContainerItemsFactory->GetCacheID(item) + "/" + std::to_string(group->Items().size())
                 : std::string();
}

engine::GameObject* GroupItemsFactory::Create(const ItemsView::ItemPtr& item) {
    auto group = std::dynamic_pointer_cast<const GroupItem>(item);
    if (!group) {
        return nullptr;
    }
    engine::GameObject* row = m_ContainerItemsFactory->Create(item);
    if (!row) {
        return nullptr;
    }
    for (const auto& child : group->Items()) {
        if (engine::GameObject* cell = m_ChildItemsFactory->Create(child)) {
            cell->SetParent(row, false);
        }
    }
    return row;
}

void GroupItemsFactory::Set(engine::GameObject& cell, const ItemsView::ItemPtr& item) {
    auto group = std::dynamic_pointer_cast<const GroupItem>(item);
    if (!group) {
        return;
    }
    const int count = std::min(cell.GetChildCount(), static_cast<int>(group->Items().size()));
    for (int i = 0; i < count; ++i) {
        m_ChildItemsFactory->Set(*cell.GetChild(i), group->Items()[i]);
    }
}

float GroupItemsFactory::GetHeight(const ItemsView::ItemPtr& item) {
    return std::dynamic_pointer_cast<const GroupItem>(item) ? m_ContainerItemsFactory->GetHeight(item) : 0.0f;
}

void ItemsListBehaviour::Init(di::Optional<ItemsView::IItemsFactory> factory,
                              di::Optional<ProjectUtils::GameObjectsCache> cache,
                              di::Optional<IFocus> focus) {
    m_Focus = std::move(focus);
    // m_Items has to be assigned before Init, or the cell factory is not handed over.
    if (m_Items && factory) {
        m_Items->SetFactory(std::make_shared<ItemsFactoryAdapter>(std::move(factory), std::move(cache)));
    }
}

// A given name takes the place of the focus rules altogether: when it is not in the list the
// answer is 0, not the rule's choice. The index counts every entry, delimiters too.
int ItemsListBehaviour::GetFocusedIndex(std::string_view category, const Items& items,
                                        std::string_view focusedItemName) const {
    if (!focusedItemName.empty()) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] && items[i]->Name() == focusedItemName) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    return m_Focus ? m_Focus->GetFocusedItemIndex(category, items) : 0;
}

void ItemsListBehaviour::SetItems(std::string_view category, const Items& items,
                                  std::string_view focusedItemName) {
    if (!m_Items) {
        return;
    }
    const int row = GetFocusedIndex(category, items, focusedItemName);
    // For the key already on show only the focus moves, and the new items are dropped. Changed
    // contents therefore need m_ResetItems, or a call with an empty list first, as RecreateItems
    // makes.
    if (category == m_CurrentCategory && !items.empty() && !m_ResetItems && m_Items->GetItemsCount() > 0) {
        m_Items->FocusOnItemWithIndex(row);
        return;
    }
    m_Items->SetItems(items, row);
    m_CurrentCategory = std::string(category);
}

void ItemsListBuilderBehaviour::SetList(std::string_view category, std::string_view focusedItemName) {
    m_Category = std::string(category);
    if (!m_Builder || !m_List) {
        return;
    }
    m_List->SetItems(category, m_Builder->GetItems(category), focusedItemName);
    m_OnListChanged.Invoke(m_Category);
}

std::string ItemsListSectionsBuilderBehaviour::Key() const {
    return m_Category + std::to_string(Section() + 1);
}

void ItemsListSectionsBuilderBehaviour::SetList(std::string_view category, std::string_view focusedItemName) {
    m_Category = std::string(category);
    UpdateList(focusedItemName);
}

// The index is not used, because Section() reads the active tab from the menu. The empty name
// leaves the choice of item to the focus rules.
void ItemsListSectionsBuilderBehaviour::SetSection(int) {
    UpdateList({});
}

void ItemsListSectionsBuilderBehaviour::UpdateList(std::string_view focusedItemName) {
    if (!m_Builder || !m_List) {
        return;
    }
    if (!focusedItemName.empty() && m_Resolver && m_Menu) {
        // For a job of level 3 the resolver gives 2; once tab 2 is active, Key() gives "Job3". An
        // index without a tab is skipped and the present section stays.
        const int index = m_Resolver->GetSectionIndex(m_Category, focusedItemName);
        if (index >= 0 && m_Menu->GetToggle(index)) {
            m_Menu->SetActiveToggleIndex(index);
        }
    }
    const std::string key = Key();
    m_List->SetItems(key, m_Builder->GetItems(key), focusedItemName);
    m_OnListChanged.Invoke(key);
}

void ItemsListSectionsBuilderBehaviour::RecreateItems() {
    if (!m_Builder || !m_List || m_Category.empty()) {
        return;
    }
    // The current key becomes empty here, and Key() always ends in a number, so the second call
    // cannot match it and must refill. No change event follows, as the key on show is still the
    // same.
    m_List->SetItems({}, {}, {});
    const std::string key = Key();
    m_List->SetItems(key, m_Builder->GetItems(key), {});
}

// The dispatcher was given a plain pointer to this object, so it has to be withdrawn before the
// object goes.
InventoryItemsRecreateBehaviour::~InventoryItemsRecreateBehaviour() {
    if (m_Dispatcher) {
        m_Dispatcher->RemoveHandler(this);
    }
}

// A repeated Init leaves the old dispatcher before m_Dispatcher is overwritten; afterwards the old
// one could no longer be reached from here.
void InventoryItemsRecreateBehaviour::Init(di::Optional<CoreItems::JobBalanceDispatcher> dispatcher) {
    if (m_Dispatcher) {
        m_Dispatcher->RemoveHandler(this);
    }
    m_Dispatcher = std::move(dispatcher);
    if (m_Dispatcher) {
        m_Dispatcher->AddHandler(this);
    }
}

void InventoryItemsRecreateBehaviour::OnBalanceChanged() {
    if (m_BuilderBehaviour) {
        m_BuilderBehaviour->RecreateItems();
    }
}

// The default is used only for categories without an entry. A NotFound from a category's own rule
// is returned as it is.
int AggregateItemsFocus::GetFocusedItemIndex(std::string_view category, const Items& items) const {
    auto it = m_FocusPerCategory.find(category);
    const IFocus* focus = it != m_FocusPerCategory.end() ? it->second.get() : m_DefaultFocus.get();
    return focus ? focus->GetFocusedItemIndex(category, items) : NotFound;
}

namespace {

int IndexOfName(const Items& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->Name() == name) {
            return static_cast<int>(i);
        }
    }
    return IFocus::NotFound;
}

}  // namespace

NextJobFocus::NextJobFocus(std::shared_ptr<const GameCore::NextJobDetector> detector,
                           std::shared_ptr<const IFocus> chained)
    : m_NextJobDetector(std::move(detector)), m_ChainedFocus(std::move(chained)) {}

// The next job may be missing from this list, for example when it belongs to another level's
// section; then the chained rule answers.
int NextJobFocus::GetFocusedItemIndex(std::string_view category, const Items& items) const {
    if (m_NextJobDetector) {
        if (auto next = m_NextJobDetector->GetNextJob()) {
            const int index = IndexOfName(items, next->Name);
            if (index != NotFound) {
                return index;
            }
        }
    }
    return m_ChainedFocus ? m_ChainedFocus->GetFocusedItemIndex(category, items) : NotFound;
}

FirstOrNextAfterOwnedNotPremiumItemFocus::FirstOrNextAfterOwnedNotPremiumItemFocus(
    std::shared_ptr<const GameCore::ItemsStateResolver> resolver,
    std::set<std::string, std::less<>> ignoreCategories)
    : m_ItemsStateResolver(std::move(resolver)), m_IgnoreCategories(std::move(ignoreCategories)) {
    if (!m_ItemsStateResolver) {
        throw std::invalid_argument(
            "FirstOrNextAfterOwnedNotPremiumItemFocus: the state resolver is required");
    }
}

// Finds the last owned item, then the first suitable one after it that is not premium. For
// [delimiter, A owned, B premium, C] with delimiters ignored, lastOwned is 1, B is passed over and
// 3 is returned. If nothing fits after it, the last owned item keeps the focus; with nothing owned
// either, the result is 0.
int FirstOrNextAfterOwnedNotPremiumItemFocus::GetFocusedItemIndex(std::string_view,
                                                                  const Items& items) const {
    const auto suitable = [this](const ItemsView::Item& item) {
        return !m_IgnoreCategories.contains(item.Category());
    };
    const auto owned = [this](const ItemsView::Item& item) {
        return m_ItemsStateResolver->IsActive(item.Name()) || m_ItemsStateResolver->IsInProgress(item.Name());
    };
    const auto notPremium = [this](const ItemsView::Item& item) {
        return !m_ItemsStateResolver->IsPremium(item.Name());
    };
    const int count = static_cast<int>(items.size());
    int lastOwned = NotFound;
    for (int i = count - 1; i >= 0; --i) {
        if (suitable(*items[i]) && owned(*items[i])) {
            lastOwned = i;
            break;
        }
    }
    // The start relies on NotFound being -1, so that with nothing owned the search begins at 0.
    for (int i = lastOwned + 1; i < count; ++i) {
        if (suitable(*items[i]) && notPremium(*items[i])) {
            return i;
        }
    }
    return lastOwned != NotFound ? lastOwned : 0;
}

FirstNotOwnedNotPremiumItemFocus::FirstNotOwnedNotPremiumItemFocus(
    std::shared_ptr<const GameCore::ItemsStateResolver> resolver)
    : m_ItemsStateResolver(std::move(resolver)) {
    if (!m_ItemsStateResolver) {
        throw std::invalid_argument("FirstNotOwnedNotPremiumItemFocus: the state resolver is required");
    }
}

// The category test passes over delimiters, and it works for courses because EducationItemsRange
// gives its items the list key as their category. When no item qualifies the last entry is chosen;
// an empty list gives -1.
int FirstNotOwnedNotPremiumItemFocus::GetFocusedItemIndex(std::string_view category,
                                                          const Items& items) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& name = items[i]->Name();
        if (items[i]->Category() == category && !m_ItemsStateResolver->IsActive(name) &&
            !m_ItemsStateResolver->IsInProgress(name) && !m_ItemsStateResolver->IsPremium(name)) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(items.size()) - 1;
}

FirstOrOwnedItemFocus::FirstOrOwnedItemFocus(std::shared_ptr<const GameCore::ItemsStateResolver> resolver,
                                             std::string ignoreCategory)
    : m_ItemsStateResolver(std::move(resolver)), m_IgnoreCategory(std::move(ignoreCategory)) {
    if (!m_ItemsStateResolver) {
        throw std::invalid_argument("FirstOrOwnedItemFocus: the state resolver is required");
    }
}

// Walks from the end, so of several owned items the last one wins, while first sinks to the lowest
// index outside the ignored category. For [ignored, A, B owned, C] the result is 2, and with B not
// owned it is 1.
int FirstOrOwnedItemFocus::GetFocusedItemIndex(std::string_view, const Items& items) const {
    int first = NotFound;
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        if (items[i]->Category() == m_IgnoreCategory) {
            continue;
        }
        if (m_ItemsStateResolver->IsActive(items[i]->Name()) ||
            m_ItemsStateResolver->IsInProgress(items[i]->Name())) {
            return i;
        }
        first = i;
    }
    return first != NotFound ? first : 0;
}

int ItemsListPrefs::GetFocusedItemIndex(std::string_view key) const {
    auto it = m_Values.find(key);
    return it == m_Values.end() ? IFocus::NotFound : it->second;
}

CategoryChangeFocusDecorator::CategoryChangeFocusDecorator(std::string target, std::string result,
                                                           std::shared_ptr<const IFocus> chained)
    : m_TargetCategory(std::move(target)),
      m_ResultCategory(std::move(result)),
      m_ChainedFocus(std::move(chained)) {
    if (m_TargetCategory.empty() || m_ResultCategory.empty() || !m_ChainedFocus) {
        throw std::invalid_argument(
            "CategoryChangeFocusDecorator: both categories and the chained focus are required");
    }
}

// A list of m_TargetCategory is first judged as if it were m_ResultCategory; its real category is
// tried when that finds nothing.
int CategoryChangeFocusDecorator::GetFocusedItemIndex(std::string_view category, const Items& items) const {
    if (category == m_TargetCategory) {
        const int index = m_ChainedFocus->GetFocusedItemIndex(m_ResultCategory, items);
        if (index != NotFound) {
            return index;
        }
    }
    return m_ChainedFocus->GetFocusedItemIndex(category, items);
}

// The education list goes to the first course neither owned nor premium. Every other list looks
// for the next job and, where that is absent, goes on from the last owned item. Delimiters must be
// in the ignored set, or a list opening with one could focus on it.
std::shared_ptr<IFocus> ItemsListFocusInstaller::CreateItemsListFocus(di::Container& context) {
    auto resolver = context.Resolve<GameCore::ItemsStateResolver>();
    auto focus = std::make_shared<AggregateItemsFocus>();
    focus->SetFocus(std::string(ItemsCategory::Education),
                    std::make_shared<FirstNotOwnedNotPremiumItemFocus>(resolver));
    focus->SetDefaultFocus(std::make_shared<NextJobFocus>(
        context.Resolve<GameCore::NextJobDetector>(),
        std::make_shared<FirstOrNextAfterOwnedNotPremiumItemFocus>(
            resolver, std::set<std::string, std::less<>>{std::string(ItemsCategory::Investment),
                                                         std::string(DelimiterItem::CategoryName)})));
    // A marked item comes first, whatever the other rules say.
    if (auto markers = context.TryResolve<Markers::IMarkersSet>()) {
        return std::make_shared<MarkerItemsFocus>(std::move(markers), std::move(focus));
    }
    return focus;
}

void ItemsListFocusInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsListPrefs>().AsSingle();
    container.Bind<IFocus>().FromMethod(&CreateItemsListFocus).AsSingle();
}

}  // namespace ItemsListView
