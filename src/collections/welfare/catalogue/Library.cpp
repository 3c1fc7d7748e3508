/*
 * Indexes the services by name and category, and keeps the full list beside the index in the order
 * given.
 */
#include "collections/welfare/catalogue/Library.h"

#include <utility>

namespace WelfareItems {

Library::Library(const std::vector<ItemPtr>& items)
    : m_Items(items, [](const ItemPtr& item) { return std::make_pair(item->Name(), item->Category()); }),
      m_AllItems(items) {}

// Filters the category's list into a new vector, so table order is kept.
std::vector<ItemPtr> Library::GetItems(std::string_view category, std::string_view section) const {
    std::vector<ItemPtr> result;
    for (const ItemPtr& item : GetItems(category)) {
        if (item->Section() == section) {
            result.push_back(item);
        }
    }
    return result;
}

}  // namespace WelfareItems
