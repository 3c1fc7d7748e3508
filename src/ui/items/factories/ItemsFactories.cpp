/*
 * Turns items into cells through two kinds of factory: leaves that own one template path, and
 * choosers that pass each call on to another factory. Leaves share a lazy lookup that measures the
 * template by building a throwaway probe. Choosers select again on each call and keep no record of
 * the cells made, so a cell and the item later given to it must lead to the same leaf.
 */
#include "ui/items/factories/ItemsFactories.h"

#include <utility>

#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "ui/items/BaseItemsView.h"
#include "values/Assert.h"

namespace ItemsView {

// Gives nothing for an empty or unregistered path. A registered template that builds no object
// still counts as found, with height 0.
std::optional<CellPrefab> CellPrefabLoader::Load(engine::Engine& engine, std::string_view path) {
    engine::Templates& templates = engine.GetTemplates();
    if (path.empty() || !templates.Has(path)) {
        return std::nullopt;
    }
    engine::GameObject* holder = engine.GetScenes().GetActiveScene().CreateObject("CellPrefabProbe");
    // Has to come before the probe is built, or the probe's components could wake under an active
    // holder.
    holder->SetActive(false);
    CellPrefab prefab{std::string(path), 0.0f};
    if (engine::GameObject* probe = templates.Instantiate(path, holder, [](engine::Component&) {})) {
        prefab.Height = probe->GetRectTransform().GetSizeDelta().Y;
    }
    // The probe goes with its holder, so the height has to be read before this.
    holder->DestroyImmediate();
    return prefab;
}

void HandItem(engine::GameObject& cell, const ItemPtr& item) {
    BaseItemsView::ItemsHelper::SetItem(cell, item);
}

LazyCellPrefab::LazyCellPrefab(std::shared_ptr<engine::Engine> engine, std::string path)
    : m_Engine(std::move(engine)), m_Path(std::move(path)) {
    DebugUtils::Assert::IsNotNull(m_Engine);
    DebugUtils::Assert::IsNotEmpty(m_Path);
}

const CellPrefab* LazyCellPrefab::Get() {
    // A failed load leaves m_Prefab empty, so the next call tries again. After a success the
    // template is never measured again, even if it is registered anew with another size.
    if (!m_Prefab) {
        m_Prefab = CellPrefabLoader::Load(*m_Engine, m_Path);
    }
    // Points into this object's own optional, so the caller must not keep it longer than this
    // object.
    return m_Prefab ? &*m_Prefab : nullptr;
}

ItemsFactory::ItemsFactory(std::shared_ptr<engine::Engine> engine,
                           std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                           std::string resourcesPath)
    : m_Factory(std::move(factory)), m_Prefab(std::move(engine), std::move(resourcesPath)) {
    // Checks the member, as the parameter has been moved from by now.
    DebugUtils::Assert::IsNotNull(m_Factory);
}

// The path alone is the id: it needs neither an item nor a registered template.
std::string ItemsFactory::GetCacheID(const ItemPtr&) {
    return m_Prefab.Path();
}

engine::GameObject* ItemsFactory::Create(const ItemPtr& item) {
    // Stops before the object factory is asked for an unknown path. The first successful call also
    // builds the measuring probe.
    if (m_Prefab.Get() == nullptr) {
        return nullptr;
    }
    engine::GameObject* cell = m_Factory->Create(m_Prefab.Path());
    if (cell != nullptr) {
        HandItem(*cell, item);
    }
    return cell;
}

void ItemsFactory::Set(engine::GameObject& cell, const ItemPtr& item) {
    HandItem(cell, item);
}

float ItemsFactory::GetHeight(const ItemPtr&) {
    return m_Prefab.Height();
}

}  // namespace ItemsView

namespace ItemsListView {

ResourceItemsFactory::ResourceItemsFactory(std::shared_ptr<engine::Engine> engine, std::string resourcePath)
    : m_Prefab(std::move(engine), std::move(resourcePath)) {}

std::string ResourceItemsFactory::GetCacheID(const ItemPtr&) {
    return m_Prefab.Path();
}

engine::GameObject* ResourceItemsFactory::Create(const ItemPtr&) {
    if (m_Prefab.Get() == nullptr) {
        return nullptr;
    }
    // The empty callback leaves the components without services, and the item is ignored.
    return m_Prefab.Engine().GetTemplates().Instantiate(m_Prefab.Path(), nullptr, [](engine::Component&) {});
}

float ResourceItemsFactory::GetHeight(const ItemPtr&) {
    return m_Prefab.Height();
}

AggregateItemsFactory::AggregateItemsFactory(ItemsView::ItemsFactoryPtr defaultFactory)
    : m_DefaultFactory(std::move(defaultFactory)) {}

void AggregateItemsFactory::SetFactory(std::string_view category, ItemsView::ItemsFactoryPtr factory) {
    DebugUtils::Assert::IsNotEmpty(category);
    DebugUtils::Assert::IsNotNull(factory);
    // Replaces an earlier entry; a plain insert would silently keep the first one.
    m_Factories.insert_or_assign(std::string(category), std::move(factory));
}

// A null item or an unlisted category takes the default. The result is null only when that default
// is missing too, and it stays owned by this aggregate.
IItemsFactory* AggregateItemsFactory::Select(const ItemPtr& item) const {
    if (item != nullptr) {
        if (auto it = m_Factories.find(item->Category()); it != m_Factories.end()) {
            return it->second.get();
        }
    }
    return m_DefaultFactory.get();
}

std::string AggregateItemsFactory::GetCacheID(const ItemPtr& item) {
    IItemsFactory* factory = Select(item);
    // Without a factory the id is empty, in step with the null cell from Create and the height of
    // 0.
    return factory != nullptr ? factory->GetCacheID(item) : std::string();
}

engine::GameObject* AggregateItemsFactory::Create(const ItemPtr& item) {
    IItemsFactory* factory = Select(item);
    return factory != nullptr ? factory->Create(item) : nullptr;
}

void AggregateItemsFactory::Set(engine::GameObject& cell, const ItemPtr& item) {
    // Chosen by the new item, not by whichever factory made the cell.
    if (IItemsFactory* factory = Select(item)) {
        factory->Set(cell, item);
    }
}

float AggregateItemsFactory::GetHeight(const ItemPtr& item) {
    IItemsFactory* factory = Select(item);
    return factory != nullptr ? factory->GetHeight(item) : 0.0f;
}

PremiumOrSimpleItemsFactory::PremiumOrSimpleItemsFactory(
    ItemsView::ItemsFactoryPtr simple, ItemsView::ItemsFactoryPtr premium,
    std::shared_ptr<const GameCore::ItemsInfoResolver> itemsInfo)
    : m_SimpleItemsFactory(std::move(simple)),
      m_PremiumItemsFactory(std::move(premium)),
      m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_SimpleItemsFactory);
    DebugUtils::Assert::IsNotNull(m_PremiumItemsFactory);
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

IItemsFactory& PremiumOrSimpleItemsFactory::Select(const ItemPtr& item) const {
    // The null test must come first, as the name is read from the item. A null item gets the
    // simple look.
    const bool premium = item != nullptr && m_ItemsInfo->IsPremium(item->Name());
    return premium ? *m_PremiumItemsFactory : *m_SimpleItemsFactory;
}

SpecialItemsFactory::SpecialItemsFactory(ItemsView::ItemsFactoryPtr simple,
                                         ItemsView::ItemsFactoryPtr special, std::string specialItemName)
    : m_SimpleItemsFactory(std::move(simple)),
      m_SpecialItemFactory(std::move(special)),
      m_SpecialItemName(std::move(specialItemName)) {
    DebugUtils::Assert::IsNotNull(m_SimpleItemsFactory);
    DebugUtils::Assert::IsNotNull(m_SpecialItemFactory);
}

IItemsFactory& SpecialItemsFactory::Select(const ItemPtr& item) const {
    // The whole name must match exactly, case included; a null item gets the simple look.
    const bool special = item != nullptr && item->Name() == m_SpecialItemName;
    return special ? *m_SpecialItemFactory : *m_SimpleItemsFactory;
}

}  // namespace ItemsListView
