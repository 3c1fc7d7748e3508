#pragma once

#include <memory>
#include <vector>

#include "core/experience/Experience.h"
#include "ui/achievements/BestItem.h"
#include "ui/achievements/IItemsLibrary.h"

class BestItemsResolver {
public:
    BestItemsResolver(std::shared_ptr<const BestItemsView::IItemsLibrary> itemsLibrary,
                      std::shared_ptr<const GameCore::Experience> experience);

    // One per category, in the order the experience record gives its items.
    std::vector<BestItem> GetItems() const;

private:
    std::shared_ptr<const BestItemsView::IItemsLibrary> m_ItemsLibrary;
    std::shared_ptr<const GameCore::Experience> m_Experience;
};
