#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/Dependency.h"
#include "core/items/IInventoryItem.h"
#include "core/items/SlotOrderedMap.h"

namespace GameCore {

// Held items by name. Walks, "first" answers and snapshots follow the slot order of
// SlotOrderedMap. Main thread only.
class Inventory {
public:
    bool HasItems() const { return !m_Items.Empty(); }
    bool HasItem(std::string_view name) const { return m_Items.Contains(name); }
    bool HasCategory(std::string_view category) const;
    // Null when the name is not held.
    InventoryItemPtr GetItem(std::string_view name) const;
    // The first held item of the category, or null.
    InventoryItemPtr GetItemInCategory(std::string_view category) const;
    std::vector<InventoryItemPtr> GetItemsInCategory(std::string_view category) const;
    // The first held item of the category with the greatest level above 0, or null.
    InventoryItemPtr FindHighestItemInCategory(std::string_view category) const;
    // 0 when the category holds nothing above level 0 (a course in progress counts as 0).
    std::uint32_t GetLevelInCategory(std::string_view category) const;
    std::vector<InventoryItemPtr> GetAllItems() const;
    std::vector<std::string> GetAllItemsNames() const;
    // Walks the held items in order without copying them out; the walk must not change them.
    template <class TVisit>
    void ForEachItem(TVisit&& visit) const {
        m_Items.ForEach([&](const std::string&, const InventoryItemPtr& item) { visit(item); });
    }

    // Replaces an item held under the same name, keeping its place.
    void AddItem(InventoryItemPtr item);
    void RemoveItem(std::string_view name);
    void RemoveItemsInCategory(std::string_view category);
    void Clear();

    bool IsFullFilled(const Dependency& dependency) const;
    bool IsFullFilled(const std::vector<Dependency>& dependencies) const;

    // Moves on with every change of what is held, so that an answer worked out from the items
    // can be kept until it does.
    std::uint64_t GetRevision() const { return m_Revision; }

private:
    SlotOrderedMap<InventoryItemPtr> m_Items;
    std::uint64_t m_Revision = 0;
};

}  // namespace GameCore
