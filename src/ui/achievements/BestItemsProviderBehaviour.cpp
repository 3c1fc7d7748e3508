/*
 * Hands the best items to the list once, at Start, after Arrange has picked and ordered them by
 * category.
 */
#include "ui/achievements/BestItemsProviderBehaviour.h"

#include <algorithm>

std::vector<BestItem> BestItemsProviderBehaviour::Arrange(const std::vector<BestItem>& items,
                                                          const std::vector<std::string>& categories) {
    // No categories means no filter: the items keep the order they came in.
    if (items.empty() || categories.empty()) {
        return items;
    }
    std::vector<BestItem> arranged;
    // The outer loop runs over the categories, so their order decides the result. A category
    // without an item leaves no gap, and an item of an unlisted category is dropped.
    for (const std::string& category : categories) {
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const BestItem& item) { return item.Category == category; });
        if (it != items.end()) {
            arranged.push_back(*it);
        }
    }
    return arranged;
}

void BestItemsProviderBehaviour::Start() {
    if (m_Target && m_Resolver) {
        m_Target->SetItems(Arrange(m_Resolver->GetItems(), m_Categories));
    }
}
