#include "core/catalogue/InventoryLibrary.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/catalogue/InventoryItem.h"

namespace CoreItems {

InventoryLibrary::InventoryLibrary(const std::vector<InventoryItemPtr>& items)
    : m_Impl(items, [](const InventoryItemPtr& item) { return std::pair(item->Name, item->Category); }) {
    for (const InventoryItemPtr& item : m_Impl) {
        std::uint32_t& highest = m_HighestLevels[item->Category];
        highest = std::max(highest, item->Level);
    }
}

std::uint32_t InventoryLibrary::GetHighestLevelInCategory(std::string_view category) const {
    const auto it = m_HighestLevels.find(category);
    return it == m_HighestLevels.end() ? 0 : it->second;
}

}  // namespace CoreItems
