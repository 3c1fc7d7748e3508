#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/InventoryItem.h"
#include "values/ItemsLibrary.h"

namespace CoreItems {

// The inventory catalogue by name and by category. Built once, never changed. A name given by
// several rows yields the last row's record, in the place of its first row.
class InventoryLibrary {
public:
    explicit InventoryLibrary(const std::vector<InventoryItemPtr>& items);

    bool HasItem(std::string_view name) const { return m_Impl.HasItem(name); }
    // Null for an unknown name.
    InventoryItemPtr GetItem(std::string_view name) const { return m_Impl.GetItem(name); }
    // In table order; empty for an unknown category.
    const std::vector<InventoryItemPtr>& GetItems(std::string_view category) const {
        return m_Impl.GetItems(category);
    }
    bool HasCategory(std::string_view category) const { return m_Impl.HasSecondaryKey(category); }
    // In order of first appearance.
    const std::vector<std::string>& GetCategories() const { return m_Impl.GetAllSecondaryKeys(); }
    // 0 for an unknown category.
    std::uint32_t GetHighestLevelInCategory(std::string_view category) const;
    std::size_t ItemsCount() const { return m_Impl.ItemsCount(); }

    auto begin() const { return m_Impl.begin(); }
    auto end() const { return m_Impl.end(); }

private:
    ProjectUtils::ItemsLibrary<InventoryItemPtr, std::string, std::string> m_Impl;
    std::map<std::string, std::uint32_t, std::less<>> m_HighestLevels;
};

}  // namespace CoreItems
