/*
 * Joins the lists of two builders asked with the same category: the first builder's cells, then
 * the second's, with duplicates kept.
 */
#include "ui/items/lists/builders/ConcatItemsListBuilder.h"

#include <stdexcept>
#include <utility>

namespace ItemsListView {

ConcatItemsListBuilder::ConcatItemsListBuilder(std::shared_ptr<IItemsListBuilder> first,
                                               std::shared_ptr<IItemsListBuilder> second)
    : m_FirstBuilder(std::move(first)), m_SecondBuilder(std::move(second)) {
    // Tests the members, since the parameters are already moved from; GetItems then calls both
    // without a check.
    if (!m_FirstBuilder || !m_SecondBuilder) {
        throw std::invalid_argument("ConcatItemsListBuilder: both builders are required");
    }
}

Items ConcatItemsListBuilder::GetItems(std::string_view category) {
    Items result = m_FirstBuilder->GetItems(category);
    Items second = m_SecondBuilder->GetItems(category);
    result.insert(result.end(), second.begin(), second.end());
    return result;
}

}  // namespace ItemsListView
