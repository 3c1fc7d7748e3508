/*
 * Passes an item on as a video request to the component that Component() returns, and does nothing
 * when either is missing. The ItemsPtr overload falls back to the item's category when the
 * component has no location; the other sends the location as it is, None included.
 */
#include "ui/ads/RewardedVideoItemComponent.h"

namespace Ads {

void RewardedVideoItemComponent::SetItem(ItemsView::ItemPtr item) {
    RewardedVideoComponent* component = Component();
    if (!item || !component) {
        return;
    }
    const RewardedVideoLocation location = component->GetLocation();
    component->SetRequest(RewardedVideoRequest{
        location != RewardedVideoLocation::None ? location
                                                : RewardedVideoComponent::ConvertToLocation(item->Category()),
        item->Name()});
}

void RewardedVideoItemComponent::SetItem(std::shared_ptr<const BaseItemsView::IItem> item) {
    RewardedVideoComponent* component = Component();
    if (item && component) {
        component->SetRequest(RewardedVideoRequest{component->GetLocation(), item->Name()});
    }
}

}  // namespace Ads
