/*
 * Builds the tree of cell factories for the item lists and registers it in the container, together
 * with fillers that make some cells early. The root is an aggregate with a default factory and
 * further factories set by category name; those for jobs and welfare choose again from the item
 * itself. In both, cache id, creation and height go through the same choice, so they agree on the
 * template as long as the item's state does not change in between. Handing the item to the cell is
 * a separate step, run for new cells and again through Set.
 */
#include "ui/items/factories/ItemsFactoryInstaller.h"

#include <algorithm>
#include <utility>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "core/queries/ItemsInfoResolver.h"
#include "frame/objects/TemplateSource.h"
#include "ui/items/baseviews/ItemsHelper.h"
#include "ui/items/factories/AggregateItemsFactory.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/factories/FactoryTreeBuilder.h"
#include "ui/items/factories/ResourceItemsFactory.h"
#include "ui/items/factories/prefabs/CellPrefabLoader.h"
#include "ui/items/lists/DelimiterItem.h"
#include "ui/items/lists/GroupItem.h"
#include "ui/items/model/StoreTransferItem.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "util/ui/IGameObjectsCacheFiller.h"
#include "util/ui/SimpleGameObjectsCacheFiller.h"
#include "values/Assert.h"

namespace ItemsView {

namespace {

using ItemsDefinition::CategoryCell;
using ItemsDefinition::CategoryKind;
using ItemsListView::AggregateItemsFactory;
using ItemsListView::ResourceItemsFactory;

// Points into the optional itself, so the result is valid only while that optional stays in place
// and keeps its value.
const CellPrefab* Loaded(const std::optional<CellPrefab>& prefab) {
    return prefab ? &*prefab : nullptr;
}

// The cell's components get the item, and those that show a welfare service get it as one.
void HandWelfareItem(engine::GameObject& slot, const ItemPtr& item) {
    HandItem(slot, item);
    // A null item, or one that is no welfare service, fails the cast and gets the plain hand-over
    // only.
    if (auto welfare = std::dynamic_pointer_cast<const WelfareView::IWelfareItem>(item)) {
        BaseItemsView::ItemsHelper::SetItem<WelfareView::IWelfareItem>(slot, welfare);
    }
}

}  // namespace

ItemsFactoryInstaller::JobItemsFactory::JobItemsFactory(
    std::shared_ptr<engine::Engine> engine, std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
    std::shared_ptr<const ItemsViewIntegration::JobHiddenState> hiddenState,
    std::shared_ptr<const Meta::IStarsItemsInfo> starsInfo)
    : m_Engine(std::move(engine)),
      m_Factory(std::move(factory)),
      m_HiddenState(std::move(hiddenState)),
      m_StarsInfo(std::move(starsInfo)) {
    // Only the engine and the object factory are required. The hidden state and the stars may be
    // null, and GetPath checks for that.
    DebugUtils::Assert::IsNotNull(m_Engine);
    DebugUtils::Assert::IsNotNull(m_Factory);
}

std::string ItemsFactoryInstaller::JobItemsFactory::GetPath(std::string_view jobName) const {
    // Without a hidden state no job counts as hidden. The state is read on every call, so the same
    // job can give another path, and with it another cache id, later on.
    const bool hidden = m_HiddenState != nullptr && m_HiddenState->CouldBeHidden(jobName);
    // Tested before the stars, so this job keeps its own template even when it has some. For other
    // jobs, a hidden one with 3 stars gets HiddenJobWithStarItem, and a visible one with 0 stars
    // gets SpecialItemJob.
    if (jobName == RichestPersonJob) {
        return std::string(hidden ? CellTemplates::HiddenItemRichestPerson
                                  : CellTemplates::ItemRichestPerson);
    }
    if (m_StarsInfo != nullptr && m_StarsInfo->GetStarsCount(jobName) != 0) {
        return std::string(hidden ? CellTemplates::HiddenJobWithStarItem : CellTemplates::ItemJobWithStar);
    }
    return std::string(hidden ? CellTemplates::HiddenJobItem : CellTemplates::SpecialItemJob);
}

// Loads a path on first request and answers from the map afterwards. Map nodes do not move on
// insertion and nothing here erases them, so the returned pointer stays good while later paths are
// added.
const CellPrefab* ItemsFactoryInstaller::JobItemsFactory::Prefab(const std::string& path) {
    auto it = m_Prefabs.find(path);
    if (it == m_Prefabs.end()) {
        it = m_Prefabs.emplace(path, CellPrefabLoader::Load(*m_Engine, path)).first;
    }
    return Loaded(it->second);
}

std::string ItemsFactoryInstaller::JobItemsFactory::GetCacheID(const ItemPtr& item) {
    // A null item goes through the same choice under an empty name instead of being dereferenced.
    return GetPath(item != nullptr ? item->Name() : std::string());
}

engine::GameObject* ItemsFactoryInstaller::JobItemsFactory::Create(const ItemPtr& item) {
    // The path is taken once and reused: asking again after the check could give a different
    // template if the hidden state changed in between.
    const std::string path = GetCacheID(item);
    if (Prefab(path) == nullptr) {
        return nullptr;
    }
    engine::GameObject* cell = m_Factory->Create(path);
    if (cell != nullptr) {
        HandItem(*cell, item);
    }
    return cell;
}

// Refills the cell but keeps the template it was made from. When a job's hidden state or stars
// change, its cache id changes too, and that is how a caller can tell that another cell is needed.
void ItemsFactoryInstaller::JobItemsFactory::Set(engine::GameObject& cell, const ItemPtr& item) {
    HandItem(cell, item);
}

float ItemsFactoryInstaller::JobItemsFactory::GetHeight(const ItemPtr& item) {
    const CellPrefab* prefab = Prefab(GetCacheID(item));
    // A template that failed to load has height 0, in line with Create, which makes no cell for
    // it.
    return prefab != nullptr ? prefab->HeightOf(item) : 0.0f;
}

ItemsFactoryInstaller::CollectionItemFactory::CollectionItemFactory(
    std::shared_ptr<engine::Engine> engine, std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::move(engine), std::move(factory), std::string(ResourcesPath)) {}

ItemsFactoryInstaller::WelfareItemFactory::WelfareItemFactory(ItemsFactoryPtr singleItem,
                                                              ItemsFactoryPtr singleGroup,
                                                              ItemsFactoryPtr doubleGroup)
    : m_SingleItemFactory(std::move(singleItem)),
      m_SingleGroupFactory(std::move(singleGroup)),
      m_DoubleGroupFactory(std::move(doubleGroup)) {
    // Select uses null to say that a group size has no cell, so a missing factory would look just
    // like an unsupported group.
    DebugUtils::Assert::IsNotNull(m_SingleItemFactory);
    DebugUtils::Assert::IsNotNull(m_SingleGroupFactory);
    DebugUtils::Assert::IsNotNull(m_DoubleGroupFactory);
}

// Chooses by the item's type, then by group size: a group of 1 or 2 services gets the matching
// row, while 0 or 3 gives null, which callers turn into an empty cache id, no cell and height 0. A
// null item fails the cast and goes to the single item factory.
IItemsFactory* ItemsFactoryInstaller::WelfareItemFactory::Select(const ItemPtr& item) const {
    const auto* group = dynamic_cast<const ItemsListView::GroupItem*>(item.get());
    if (group == nullptr) {
        return m_SingleItemFactory.get();
    }
    switch (group->Items().size()) {
        case 1:
            return m_SingleGroupFactory.get();
        case 2:
            return m_DoubleGroupFactory.get();
        default:
            return nullptr;
    }
}

std::string ItemsFactoryInstaller::WelfareItemFactory::GetCacheID(const ItemPtr& item) {
    IItemsFactory* factory = Select(item);
    return factory != nullptr ? factory->GetCacheID(item) : std::string();
}

engine::GameObject* ItemsFactoryInstaller::WelfareItemFactory::Create(const ItemPtr& item) {
    IItemsFactory* factory = Select(item);
    engine::GameObject* cell = factory != nullptr ? factory->Create(item) : nullptr;
    if (cell != nullptr) {
        // The chosen factory knows nothing of slots, so a new cell needs this pass too before its
        // services are shown.
        Set(*cell, item);
    }
    return cell;
}

void ItemsFactoryInstaller::WelfareItemFactory::Set(engine::GameObject& cell, const ItemPtr& item) {
    IItemsFactory* factory = Select(item);
    if (factory == nullptr) {
        return;
    }
    // The row as a whole comes first and the slots after it, so where both reach the same
    // component, the slot's own service is what remains.
    factory->Set(cell, item);
    // Each slot of a row shows one service of the group.
    if (const auto* group = dynamic_cast<const ItemsListView::GroupItem*>(item.get())) {
        // Children are matched to services by index, and the smaller count bounds both lookups. A
        // row with 3 children and 2 services fills children 0 and 1 and does not touch the third.
        const int count = std::min(cell.GetChildCount(), static_cast<int>(group->Items().size()));
        for (int i = 0; i < count; ++i) {
            HandWelfareItem(*cell.GetChild(i), group->Items()[static_cast<std::size_t>(i)]);
        }
    } else {
        HandWelfareItem(cell, item);
    }
}

float ItemsFactoryInstaller::WelfareItemFactory::GetHeight(const ItemPtr& item) {
    IItemsFactory* factory = Select(item);
    return factory != nullptr ? factory->GetHeight(item) : 0.0f;
}

ItemsFactoryInstaller::DelimiterItemFactoryDecorator::DelimiterItemFactoryDecorator(ItemsFactoryPtr factory)
    : m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsNotNull(m_Factory);
}

engine::GameObject* ItemsFactoryInstaller::DelimiterItemFactoryDecorator::Create(const ItemPtr& item) {
    engine::GameObject* cell = m_Factory->Create(item);
    if (cell != nullptr) {
        // The wrapped factory only builds the cell here; the delimiter is handed over by this
        // class, under its own type.
        Set(*cell, item);
    }
    return cell;
}

void ItemsFactoryInstaller::DelimiterItemFactoryDecorator::Set(engine::GameObject& cell,
                                                               const ItemPtr& item) {
    // Does not call the wrapped factory's Set. An item of another type, or null, leaves the cell
    // as it is.
    if (auto delimiter = std::dynamic_pointer_cast<const ItemsListView::DelimiterItem>(item)) {
        BaseItemsView::ItemsHelper::SetItem<ItemsListView::DelimiterItem>(cell, delimiter);
    }
}

std::shared_ptr<IItemsFactory> ItemsFactoryInstaller::CreateFactory(di::Container& container) {
    const FactoryTreeBuilder tree(container);
    auto aggregate = std::make_shared<AggregateItemsFactory>(
        tree.PremiumOrSimple(CellTemplates::InventoryItem, CellTemplates::PremiumInventoryItem));
    // A factory of its own for each category the default does not draw.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        const std::string_view category = info.Name;
        switch (info.Kind) {
            case CategoryKind::Inventory:
                // Inventory categories with any other cell kind get no entry and stay with the
                // default given to the aggregate above.
                if (info.Cell == CategoryCell::Vehicle) {
                    aggregate->SetFactory(category,
                                          tree.PremiumOrSimple(CellTemplates::InventoryItemTransport,
                                                               CellTemplates::PremiumInventoryItemTransport));
                } else if (info.Cell == CategoryCell::WithCharacter) {
                    aggregate->SetFactory(
                        category, tree.PremiumOrSimple(CellTemplates::InventoryItemWithCharacter,
                                                       CellTemplates::PremiumInventoryItemWithCharacter));
                }
                break;
            case CategoryKind::Job:
                // The cells of both sections' jobs are of the head category.
                if (info.Group.empty()) {
                    // Both services are looked up as optional, which fits JobItemsFactory: without
                    // them jobs are drawn as visible and without stars.
                    aggregate->SetFactory(category,
                                          std::make_shared<JobItemsFactory>(
                                              tree.Engine, tree.Objects,
                                              container.TryResolve<ItemsViewIntegration::JobHiddenState>(),
                                              container.TryResolve<Meta::IStarsItemsInfo>()));
                }
                break;
            case CategoryKind::Education:
                aggregate->SetFactory(category, tree.Plain(CellTemplates::SpecialItemEducation));
                break;
            case CategoryKind::Welfare:
                // The three factories share one type, so the compiler would not catch a swap:
                // single service first, then the row of one, then the row of two.
                aggregate->SetFactory(category, std::make_shared<WelfareItemFactory>(
                                                    tree.Plain(CellTemplates::WelfareVideoItem),
                                                    tree.Plain(CellTemplates::WelfareGroupItem1),
                                                    tree.Plain(CellTemplates::WelfareGroupItem2)));
                break;
            case CategoryKind::Investment:
                aggregate->SetFactory(category, tree.PremiumOrSimple(CellTemplates::InvestmentItem,
                                                                     CellTemplates::PremiumInvestmentItem));
                break;
            case CategoryKind::Collection:
                aggregate->SetFactory(category,
                                      std::make_shared<CollectionItemFactory>(tree.Engine, tree.Objects));
                break;
            // No entry is set, so these categories are left to the default.
            case CategoryKind::Business:
                break;
        }
    }
    // The delimiter and the two entries after it are keyed by names given here and not taken from
    // the category table, so the loop above does not cover them.
    aggregate->SetFactory(
        ItemsListView::DelimiterItem::CategoryName,
        std::make_shared<DelimiterItemFactoryDecorator>(
            std::make_shared<ResourceItemsFactory>(tree.Engine, std::string(CellTemplates::Delimiter))));
    aggregate->SetFactory(StoreTransferItem::CategoryName, tree.Plain(CellTemplates::StoreTransferItem));
    aggregate->SetFactory("WelfareInfo", tree.Plain(CellTemplates::WelfareInfoItem));
    return aggregate;
}

void ItemsFactoryInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<CellTemplates>(container);
    // One instance serves all who resolve the interface, so they also share the prefabs that the
    // job factory has already loaded.
    container.Bind<IItemsFactory>().FromMethod(&ItemsFactoryInstaller::CreateFactory).AsSingle();

    // Cells made at start-up, parked under their template path, which is their cache id. The cars
    // collection's cell joins them with the collection, which registers its template.
    const std::pair<std::string_view, int> precreated[] = {
        {CellTemplates::InvestmentItem, 2},
        {CellTemplates::PremiumInvestmentItem, 2},
        {CellTemplates::InventoryItem, 5},
        {CellTemplates::HiddenJobItem, 5},
        {CellTemplates::SpecialItemEducation, 5},
        {CellTemplates::InventoryItemTransport, 5},
        {CellTemplates::InventoryItemWithCharacter, 10},
        {CellTemplates::WelfareGroupItem2, 10},
    };
    // Adds one filler binding per entry, eight in all, asking for 44 cells together. The paths
    // must be the same constants the factories return as cache ids, as HiddenJobItem is for a
    // hidden job without stars; otherwise the parked cells would not be found under those ids.
    for (const auto& [path, count] : precreated) {
        container.Bind<ProjectUtils::IGameObjectsCacheFiller>()
            .FromMethod([path = std::string(path), count = count](di::Container& c) {
                return std::make_shared<ProjectUtils::SimpleGameObjectsCacheFiller>(
                    c.Resolve<ProjectUtils::IGameObjectFactory>(), path, count);
            })
            .AsCached();
    }
}

}  // namespace ItemsView
