/*
 * Routes a list request to the builder stored under its key. SetBuilder turns a null builder into
 * a removal, so no null pointer is ever stored and GetItems can call whatever it finds.
 */
#include "ui/items/lists/builders/AggregateItemsListBuilder.h"

#include <utility>

namespace ItemsListView {

void AggregateItemsListBuilder::SetBuilder(const std::string& key,
                                           std::shared_ptr<IItemsListBuilder> builder) {
    if (builder) {
        m_BuilderPerCategory[key] = std::move(builder);
    } else {
        m_BuilderPerCategory.erase(key);
    }
}

std::vector<std::string> AggregateItemsListBuilder::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, builder] : m_BuilderPerCategory) {
        keys.push_back(key);
    }
    return keys;
}

Items AggregateItemsListBuilder::GetItems(std::string_view category) {
    // The map's std::less<> comparator lets find take the string_view without building a string.
    auto it = m_BuilderPerCategory.find(category);
    return it == m_BuilderPerCategory.end() ? Items{} : it->second->GetItems(category);
}

}  // namespace ItemsListView
