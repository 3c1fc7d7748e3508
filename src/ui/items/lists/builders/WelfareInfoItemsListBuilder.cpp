/*
 * Makes a one-cell list with the welfare information that matches the key, as a new cell on each
 * call.
 */
#include "ui/items/lists/builders/WelfareInfoItemsListBuilder.h"

#include <memory>

#include "core/welfare/WelfareType.h"
#include "ui/items/welfare/WelfareInfoItem.h"

namespace ItemsListView {

Items WelfareInfoItemsListBuilder::GetItems(std::string_view category) {
    // This value stays when neither name in the loop matches, so no key gives an empty list.
    GameCore::WelfareType type = GameCore::WelfareType::LifeTime;
    for (GameCore::WelfareType welfare : {GameCore::WelfareType::Health, GameCore::WelfareType::Happiness}) {
        if (ItemsView::WelfareTypeName(welfare) == category) {
            type = welfare;
        }
    }
    return {std::make_shared<ItemsView::WelfareInfoItem>(type)};
}

}  // namespace ItemsListView
