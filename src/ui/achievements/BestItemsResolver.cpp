/*
 * Walks the experience record once and keeps one winner per category, letting the items library
 * name the category and compare two items. The result is built afresh on each call and nothing is
 * cached, so it follows the record's present state.
 */
#include "ui/achievements/BestItemsResolver.h"

#include <algorithm>

BestItemsResolver::BestItemsResolver(std::shared_ptr<const BestItemsView::IItemsLibrary> itemsLibrary,
                                     std::shared_ptr<const GameCore::Experience> experience)
    : m_ItemsLibrary(std::move(itemsLibrary)), m_Experience(std::move(experience)) {}

std::vector<BestItem> BestItemsResolver::GetItems() const {
    std::vector<BestItem> bestItems;  // in the order categories are first met
    for (const GameCore::Experience::Item& item : m_Experience->GetAllItems()) {
        // An item on record without a counted period is no achievement.
        if (item.Periods == 0) {
            continue;
        }
        std::string category = m_ItemsLibrary->GetCategory(item.Name);
        // The library gives an empty category for a name it does not know.
        if (category.empty()) {
            continue;
        }
        auto stored = std::find_if(bestItems.begin(), bestItems.end(),
                                   [&](const BestItem& best) { return best.Category == category; });
        // The first item of a category takes the place; later ones replace just its name, so the
        // category keeps its position. On a tie the item met first stays.
        if (stored == bestItems.end()) {
            bestItems.push_back({item.Name, std::move(category)});
        } else if (m_ItemsLibrary->Compare(item.Name, stored->Name) > 0) {
            stored->Name = item.Name;
        }
    }
    return bestItems;
}
