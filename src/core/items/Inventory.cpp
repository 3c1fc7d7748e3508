/*
 * Answers questions about held items by walking the map in slot order, and changes what is held.
 * Category lookups go through every item, as the map is keyed by name alone. Dependency checks
 * rest on the highest level in a category, and the methods that change the map step m_Revision so
 * that kept answers are seen to be stale.
 */
#include "core/items/Inventory.h"

#include <utility>

namespace GameCore {

bool Inventory::HasCategory(std::string_view category) const {
    return GetItemInCategory(category) != nullptr;
}

InventoryItemPtr Inventory::GetItem(std::string_view name) const {
    const InventoryItemPtr* item = m_Items.Find(name);
    return item ? *item : nullptr;
}

InventoryItemPtr Inventory::GetItemInCategory(std::string_view category) const {
    InventoryItemPtr found;
    m_Items.ForEach([&](const std::string&, const InventoryItemPtr& item) {
        // The walk goes on after a match, so !found is what keeps the first one.
        if (!found && item->Category() == category) {
            found = item;
        }
    });
    return found;
}

std::vector<InventoryItemPtr> Inventory::GetItemsInCategory(std::string_view category) const {
    std::vector<InventoryItemPtr> result;
    m_Items.ForEach([&](const std::string&, const InventoryItemPtr& item) {
        if (item->Category() == category) {
            result.push_back(item);
        }
    });
    return result;
}

InventoryItemPtr Inventory::FindHighestItemInCategory(std::string_view category) const {
    InventoryItemPtr best;
    m_Items.ForEach([&](const std::string&, const InventoryItemPtr& item) {
        // Strict > keeps the first of equals: levels 0, 2, 2 give the first item at 2. Level 0 is
        // skipped, so courses in progress alone give null.
        if (item->Category() == category && item->Level() > 0 && (!best || item->Level() > best->Level())) {
            best = item;
        }
    });
    return best;
}

std::uint32_t Inventory::GetLevelInCategory(std::string_view category) const {
    const InventoryItemPtr item = FindHighestItemInCategory(category);
    return item ? item->Level() : 0;
}

std::vector<InventoryItemPtr> Inventory::GetAllItems() const {
    std::vector<InventoryItemPtr> result;
    result.reserve(m_Items.Size());
    m_Items.ForEach([&](const std::string&, const InventoryItemPtr& item) { result.push_back(item); });
    return result;
}

std::vector<std::string> Inventory::GetAllItemsNames() const {
    std::vector<std::string> result;
    result.reserve(m_Items.Size());
    m_Items.ForEach([&](const std::string& name, const InventoryItemPtr&) { result.push_back(name); });
    return result;
}

void Inventory::AddItem(InventoryItemPtr item) {
    if (!item) {
        return;
    }
    // Name() is a reference into the item, so it is copied before item is moved away.
    std::string name = item->Name();
    m_Items.Put(std::move(name), std::move(item));
    ++m_Revision;
}

void Inventory::RemoveItem(std::string_view name) {
    m_Items.Remove(name);
    // Steps even when the name was not held; a reader then just works its answer out again.
    ++m_Revision;
}

void Inventory::RemoveItemsInCategory(std::string_view category) {
    // Walks a copy, since the map must not change during ForEach; the copy also keeps each item
    // alive while its name is used for the removal.
    for (const InventoryItemPtr& item : GetItemsInCategory(category)) {
        m_Items.Remove(item->Name());
    }
    ++m_Revision;
}

void Inventory::Clear() {
    m_Items.Clear();
    ++m_Revision;
}

bool Inventory::IsFullFilled(const Dependency& dependency) const {
    // An empty category counts as 0, which still meets a dependency of level 0.
    return GetLevelInCategory(dependency.Category) >= dependency.Level;
}

bool Inventory::IsFullFilled(const std::vector<Dependency>& dependencies) const {
    // An empty list is fulfilled.
    for (const Dependency& dependency : dependencies) {
        if (!IsFullFilled(dependency)) {
            return false;
        }
    }
    return true;
}

}  // namespace GameCore
