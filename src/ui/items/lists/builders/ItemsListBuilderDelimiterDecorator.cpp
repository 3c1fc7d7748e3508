/*
 * Wraps another builder and copies its cells in order, adding a delimiter wherever the category
 * changes.
 */
#include "ui/items/lists/builders/ItemsListBuilderDelimiterDecorator.h"

#include <stdexcept>
#include <utility>

#include "ui/items/lists/DelimiterItem.h"

namespace ItemsListView {

ItemsListBuilderDelimiterDecorator::ItemsListBuilderDelimiterDecorator(
    std::shared_ptr<IItemsListBuilder> builder)
    : m_Builder(std::move(builder)) {
    if (!m_Builder) {
        throw std::invalid_argument("ItemsListBuilderDelimiterDecorator: the builder is required");
    }
}

Items ItemsListBuilderDelimiterDecorator::GetItems(std::string_view category) {
    Items inner = m_Builder->GetItems(category);
    Items result;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // Only neighbours are compared, so categories A, A, B, A get two delimiters, one on each
        // side of B. Testing i first keeps i - 1 from wrapping at the first cell.
        if (i > 0 && inner[i - 1]->Category() != inner[i]->Category()) {
            result.push_back(std::make_shared<DelimiterItem>());
        }
        result.push_back(inner[i]);
    }
    return result;
}

}  // namespace ItemsListView
