/*
 * Builds and refills rows that hold several cells, with the container factory making the row and
 * the child factory its cells. Create parents the cells in item order, and Set later relies on
 * that order to match cells to items by index. Items that are not a GroupItem get an empty ID, a
 * null object, no update or zero height.
 */
#include "ui/items/lists/GroupItemsFactory.h"

#include <stdexcept>
#include <utility>

#include "ui/items/lists/GroupItem.h"

namespace ItemsListView {

GroupItemsFactory::GroupItemsFactory(std::shared_ptr<ItemsView::IItemsFactory> container,
                                     std::shared_ptr<ItemsView::IItemsFactory> child)
    : m_ContainerItemsFactory(std::move(container)), m_ChildItemsFactory(std::move(child)) {
    if (!m_ContainerItemsFactory || !m_ChildItemsFactory) {
        throw std::invalid_argument("GroupItemsFactory: the container and child factories are required");
    }
}

std::string GroupItemsFactory::GetCacheID(const ItemsView::ItemPtr& item) {
    auto group = std::dynamic_pointer_cast<const GroupItem>(item);
    // The cell count is part of the ID, so rows of different sizes are not swapped for one
    // another: a container ID of "row" with three items gives "row/3".
    return group ? m_ContainerItemsFactory->GetCacheID(item) + "/" + std::to_string(group->Items().size())
                 : std::string();
}

engine::GameObject* GroupItemsFactory::Create(const ItemsView::ItemPtr& item) {
    auto group = std::dynamic_pointer_cast<const GroupItem>(item);
    if (!group) {
        return nullptr;
    }
    engine::GameObject* row = m_ContainerItemsFactory->Create(item);
    if (!row) {
        return nullptr;
    }
    for (const auto& child : group->Items()) {
        if (engine::GameObject* cell = m_ChildItemsFactory->Create(child)) {
            cell->SetParent(row, false);
        }
    }
    return row;
}

void GroupItemsFactory::Set(engine::GameObject& cell, const ItemsView::ItemPtr& item) {
    auto group = std::dynamic_pointer_cast<const GroupItem>(item);
    if (!group) {
        return;
    }
    // The smaller count bounds the loop, so neither the children nor the items are read past their
    // end: two cells and three items update two cells.
    const int count = std::min(cell.GetChildCount(), static_cast<int>(group->Items().size()));
    for (int i = 0; i < count; ++i) {
        m_ChildItemsFactory->Set(*cell.GetChild(i), group->Items()[i]);
    }
}

float GroupItemsFactory::GetHeight(const ItemsView::ItemPtr& item) {
    return std::dynamic_pointer_cast<const GroupItem>(item) ? m_ContainerItemsFactory->GetHeight(item) : 0.0f;
}

}  // namespace ItemsListView
