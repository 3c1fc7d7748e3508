#include "ui/items/cells/RewardedVideoItemComponent.h"

namespace Ads {

void RewardedVideoItemComponent::SetItem(ItemsView::ItemPtr item) {
    RewardedVideoComponent* component = Component();
    if (!item || !component) {
        return;
    }
    // The screen's own location, not the last request's: a reused cell may have shown another
    // category before.
    const RewardedVideoLocation location = component->m_Location;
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
