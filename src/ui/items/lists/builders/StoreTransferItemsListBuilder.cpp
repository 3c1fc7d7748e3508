/*
 * Makes a one-cell list whose item name depends on the category, and hands the cell the
 * localization and dialog manager it was built with.
 */
#include "ui/items/lists/builders/StoreTransferItemsListBuilder.h"

#include <string>

#include "core/items/ItemsCategory.h"
#include "ui/items/model/StoreTransferItem.h"

namespace ItemsListView {

Items StoreTransferItemsListBuilder::GetItems(std::string_view category) {
    using ItemsDefinition::ItemsCategory;
    const char* name = category == ItemsCategory::Health      ? "EndlessHealth"
                       : category == ItemsCategory::Happiness ? "EndlessHappiness"
                                                              : "Unknown";
    // A new cell is made on each call, also for an unrecognised category.
    return {std::make_shared<ItemsView::StoreTransferItem>(name, m_Localization, m_DialogManager)};
}

}  // namespace ItemsListView
