/*
 * Regroups the flat list of an inner builder into rows, keeping the order of the items. Items
 * collect in a pending row, which moves to the result when it is full, when a single item
 * interrupts it or when the input ends. Both buffers are members, so calls on one object must not
 * overlap.
 */
#include "ui/items/lists/builders/ItemsListBuilderRowComposerDecorator.h"

#include <stdexcept>
#include <utility>

#include "ui/items/lists/GroupItem.h"

namespace ItemsListView {

ItemsListBuilderRowComposerDecorator::ItemsListBuilderRowComposerDecorator(
    std::shared_ptr<IItemsListBuilder> builder, unsigned rowLength, ItemPredicate singleItem)
    : m_Builder(std::move(builder)), m_RowLength(rowLength), m_SingleItemPred(std::move(singleItem)) {
    if (!m_Builder) {
        throw std::invalid_argument("ItemsListBuilderRowComposerDecorator: the builder is required");
    }
    // With a length of 0 the size test in GetItems would close a row after each item.
    if (!(m_RowLength > 0)) {
        throw std::invalid_argument("ItemsListBuilderRowComposerDecorator: the row length must be above 0");
    }
}

void ItemsListBuilderRowComposerDecorator::CloseRow() {
    // An empty pending row adds nothing, so callers may close at any point without producing empty
    // groups.
    if (!m_Row.empty()) {
        m_Result.push_back(std::make_shared<GroupItem>(std::move(m_Row)));
        // A moved-from vector has no specified content, so it is cleared before it is filled
        // again.
        m_Row.clear();
    }
}

Items ItemsListBuilderRowComposerDecorator::GetItems(std::string_view category) {
    // Drops whatever an earlier call left behind if it ended in an exception.
    m_Result.clear();
    m_Row.clear();
    for (auto& item : m_Builder->GetItems(category)) {
        // A null item is not shown to the predicate and takes a place in the row.
        if (m_SingleItemPred && item && m_SingleItemPred(*item)) {
            // The pending row goes out first, or the single item would overtake the items that
            // came before it.
            CloseRow();
            m_Result.push_back(std::move(item));
            continue;
        }
        m_Row.push_back(std::move(item));
        if (m_Row.size() >= m_RowLength) {
            CloseRow();
        }
    }
    CloseRow();
    Items result = std::move(m_Result);
    m_Result.clear();
    return result;
}

}  // namespace ItemsListView
