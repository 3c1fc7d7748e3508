/*
 * Finds the store item for a business in two steps: the name becomes an index in the manager's key
 * list, and the index picks an item from a table of ranges.
 */
#include "economy/managers/BusinessManagerStoreItemSelector.h"

#include <utility>

namespace BusinessSystem {

BusinessManagerStoreItemSelector::BusinessManagerStoreItemSelector(
    ProjectUtils::RangeDictionary<std::uint32_t, std::string> items,
    std::shared_ptr<const BusinessManager> manager)
    : m_Items(std::move(items)), m_Manager(std::move(manager)) {}

// Each number is the first index of its range: index 7 falls in the range from 5 and gets
// "MegaManager2", and index 15 and above get "MegaManager4".
ProjectUtils::RangeDictionary<std::uint32_t, std::string> BusinessManagerStoreItemSelector::DefaultItems() {
    ProjectUtils::RangeDictionary<std::uint32_t, std::string> items;
    items.Add(0, "MegaManager1");
    items.Add(5, "MegaManager2");
    items.Add(10, "MegaManager3");
    items.Add(15, "MegaManager4");
    return items;
}

std::uint32_t BusinessManagerStoreItemSelector::GetBusinessIndex(std::string_view businessName) const {
    const auto& keys = m_Manager->BusinessKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == businessName) {
            return static_cast<std::uint32_t>(i);
        }
    }
    // The same value as for the first business, so callers can't tell an unknown name apart and
    // GetStoreItemName gives it the first item.
    return 0;
}

const std::string& BusinessManagerStoreItemSelector::GetStoreItemName(std::string_view businessName) const {
    return m_Items.Get(GetBusinessIndex(businessName));
}

}  // namespace BusinessSystem
