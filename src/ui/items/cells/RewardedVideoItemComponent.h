#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "ui/items/baseviews/IItem.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/cells/IItemComponent.h"

namespace Ads {

// Gives the rewarded-video request on its object the item of the cell it stands in: at the set
// location, or else at the one the item's category gives.
class RewardedVideoItemComponent final : public engine::Behaviour,
                                         public ItemsView::IItemComponent,
                                         public BaseItemsView::IItemComponent<BaseItemsView::IItem> {
public:
    void SetItem(ItemsView::ItemPtr item) override;
    void SetItem(std::shared_ptr<const BaseItemsView::IItem> item) override;

private:
    RewardedVideoComponent* Component() const { return GetComponent<RewardedVideoComponent>(); }
};

}  // namespace Ads
