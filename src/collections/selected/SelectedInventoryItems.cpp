/*
 * Keeps the name of the selected item for each category and moves the transport selection as
 * transports come and go. TransportActivationHandler selects a new transport that meets the
 * required level and falls back to the highest one held when the selected one is lost. The save
 * handler restores selections through the same AddItem call, and the configurator ties these parts
 * to one shared selection.
 */
#include "collections/selected/SelectedInventoryItems.h"

#include <utility>

#include "core/items/IInventoryItem.h"
#include "frame/save/ISaveHandler.h"
#include "values/Assert.h"

namespace SelectedInventoryItemsImplementation {

// A category without a selection is left alone. Erasing goes through the iterator because erasing
// by a string_view key needs C++23.
void SelectedInventoryItems::RemoveByCategory(std::string_view category) {
    if (const auto found = m_Items.find(category); found != m_Items.end()) {
        m_Items.erase(found);
    }
}

bool SelectedInventoryItems::Contains(std::string_view category, std::string_view itemName) const {
    const auto found = m_Items.find(category);
    return found != m_Items.end() && found->second == itemName;
}

// The output is written in both cases: on failure it is emptied, so a value the caller had put
// there is lost.
bool SelectedInventoryItems::TryGetItem(std::string_view category, std::string& item) const {
    const auto found = m_Items.find(category);
    item = found != m_Items.end() ? found->second : std::string();
    return found != m_Items.end();
}

TransportActivationHandler::TransportActivationHandler(
    std::shared_ptr<const GameCore::Inventory> inventory, std::shared_ptr<SelectedInventoryItems> selected,
    std::shared_ptr<const GameCore::DependencySet> dependencies)
    : m_Inventory(std::move(inventory)),
      m_SelectedInventoryItems(std::move(selected)),
      m_Dependencies(std::move(dependencies)) {
    // Checks the members, since the parameters have been moved from by now.
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotNull(m_SelectedInventoryItems);
    DebugUtils::Assert::IsNotNull(m_Dependencies);
}

// A null item or one that is not an inventory item fails the cast and is ignored. A level equal to
// the required one is enough: with 3 required, level 3 is selected and level 2 leaves the
// selection as it was.
void TransportActivationHandler::Activate(const GameCore::ItemPtr& item) {
    const auto transport = std::dynamic_pointer_cast<const GameCore::IInventoryItem>(item);
    if (transport && transport->Category() == m_Category &&
        transport->Level() >= m_Dependencies->GetRequiredLevel(m_Category)) {
        m_SelectedInventoryItems->AddItem(m_Category, transport->Name());
    }
}

// Losing a transport that is not selected changes nothing. The replacement is searched in the
// inventory as it stands, so the lost item should be out of it before this call, or it could be
// found again.
void TransportActivationHandler::Deactivate(const GameCore::ItemPtr& item) {
    if (!item || item->Category() != m_Category ||
        !m_SelectedInventoryItems->Contains(m_Category, item->Name())) {
        return;
    }
    // Nothing else held: no transport is selected.
    if (const GameCore::InventoryItemPtr best = m_Inventory->FindHighestItemInCategory(m_Category)) {
        m_SelectedInventoryItems->AddItem(m_Category, best->Name());
    } else {
        m_SelectedInventoryItems->RemoveByCategory(m_Category);
    }
}

// The store item serves only for its name; level and category come from the inventory, so the item
// must be held there first, or nothing is selected.
void TransportActivationHandler::OnActivated(const StoreItems::Item& item) {
    if (const GameCore::InventoryItemPtr held = m_Inventory->GetItem(item.Name())) {
        Activate(held);
    }
}

// Adds to the current selections without clearing them: categories missing from the save keep what
// they have, and no saved state changes nothing.
void SelectedItemsSaveHandler::SetState(const std::optional<State>& state) {
    if (!state) {
        return;
    }
    for (const auto& [category, item] : state->Items) {
        m_SelectedInventoryItems->AddItem(category, item);
    }
}

void SelectedInventoryItemsConfigurator::InstallBindings(di::Container& container) {
    container.Bind<SaveSystem::ISaveHandler>().To<SelectedItemsSaveHandler>().AsSingle();
    container.Bind<SelectedInventoryItems>().AsSingle();
    container.Bind<TransportActivationHandler>().AsSingle();
    // Both interfaces resolve to the single handler bound above, so store activations and category
    // changes reach the same object.
    container.Bind<StoreItemsActivation::IActivationHandler>().To<TransportActivationHandler>().FromResolve();
    container.Bind<GameCore::ICategoryItemsProcessor>().To<TransportActivationHandler>().FromResolve();
}

}  // namespace SelectedInventoryItemsImplementation
