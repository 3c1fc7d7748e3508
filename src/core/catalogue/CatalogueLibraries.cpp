/*
 * Builds the name-keyed inventory and education collections, and works out the top level of each
 * inventory category during construction, so that asking for it later is one map lookup.
 */
#include "core/catalogue/CatalogueLibraries.h"

#include <algorithm>

namespace CoreItems {

InventoryLibrary::InventoryLibrary(const std::vector<InventoryItemPtr>& items)
    : m_Impl(items, [](const InventoryItemPtr& item) { return std::pair(item->Name, item->Category); }) {
    for (const InventoryItemPtr& item : m_Impl) {
        // A category seen for the first time starts at 0, so items of levels 2, 5 and 3 leave 5.
        std::uint32_t& highest = m_HighestLevels[item->Category];
        highest = std::max(highest, item->Level);
    }
}

std::uint32_t InventoryLibrary::GetHighestLevelInCategory(std::string_view category) const {
    const auto it = m_HighestLevels.find(category);
    return it == m_HighestLevels.end() ? 0 : it->second;
}

EducationLibrary::EducationLibrary(const std::vector<EducationItemPtr>& items)
    : m_Impl(items, [](const EducationItemPtr& item) { return item->Name; }) {}

}  // namespace CoreItems
