/*
 * Builds the name and section indexes once, in the constructor; the lookups then only read them.
 */
#include "store/catalogue/Library.h"

#include <utility>

namespace StoreItems {

Library::Library(std::vector<ItemPtr> items) : m_Items(std::move(items)) {
    for (const ItemPtr& item : m_Items) {
        m_ByName.insert_or_assign(item->Name(), item);
        // Only the first row of a section adds its category, so categories follow first
        // appearance.
        auto [section, added] = m_BySection.try_emplace(item->Section());
        if (added) {
            m_Categories.push_back(item->Section());
        }
        section->second.push_back(item);
    }
}

// The maps are keyed by std::string, hence the temporary key.
ItemPtr Library::GetItem(std::string_view name) const {
    const auto found = m_ByName.find(std::string(name));
    return found == m_ByName.end() ? nullptr : found->second;
}

const std::vector<ItemPtr>& Library::GetItems(std::string_view section) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<ItemPtr> none;
    const auto found = m_BySection.find(std::string(section));
    return found == m_BySection.end() ? none : found->second;
}

}  // namespace StoreItems
