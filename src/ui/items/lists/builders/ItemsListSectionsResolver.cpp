/*
 * Finds the section of a list that holds a named item. For jobs this follows from the level; for a
 * category laid out in tabs it is the position of the item's own category in the group. Anything
 * else gives NotFound.
 */
#include "ui/items/lists/builders/ItemsListSectionsResolver.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"

namespace ItemsListView {

using ItemsDefinition::ItemsCategory;

ItemsListSectionsResolver::ItemsListSectionsResolver(
    std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
    std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary)
    : m_JobLibrary(std::move(jobLibrary)), m_InventoryLibrary(std::move(inventoryLibrary)) {}

int ItemsListSectionsResolver::GetSectionIndex(std::string_view category, std::string_view itemName) const {
    if (category == ItemsCategory::Job) {
        // A missing library is treated like an unknown item.
        auto job = m_JobLibrary ? m_JobLibrary->GetItem(itemName) : nullptr;
        // Levels count from 1 and sections from 0, so a job of level 3 is in section 2.
        return job ? static_cast<int>(job->Level) - 1 : NotFound;
    }
    // On a layer of a tab per category, the tab of the item's category.
    const ItemsDefinition::CategoryInfo* info = ItemsDefinition::FindCategory(category);
    if (info && info->Layer == ItemsDefinition::CategoryLayer::Tabs) {
        auto item = m_InventoryLibrary ? m_InventoryLibrary->GetItem(itemName) : nullptr;
        if (!item) {
            return NotFound;
        }
        const std::vector<std::string> tabs = ItemsCategory::GetGroup(category);
        // The search uses the item's category and not the requested one, which is the same for all
        // tabs of the group.
        const auto tab = std::find(tabs.begin(), tabs.end(), item->Category);
        return tab != tabs.end() ? static_cast<int>(tab - tabs.begin()) : NotFound;
    }
    return NotFound;
}

}  // namespace ItemsListView
