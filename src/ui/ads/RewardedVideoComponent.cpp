/*
 * Turns the item a screen shows into the request its video button will make. A null item leaves
 * the former request in place. A location set on the component goes before the one derived from
 * the item's category.
 */
#include "ui/ads/RewardedVideoComponent.h"

#include "core/items/ItemsCategory.h"

namespace Ads {

void RewardedVideoComponent::SetItem(ItemsView::ItemPtr item) {
    if (!item) {
        return;
    }
    const RewardedVideoLocation location = GetLocation();
    m_Request = RewardedVideoRequest{
        location != RewardedVideoLocation::None ? location : ConvertToLocation(item->Category()),
        item->Name()};
}

void RewardedVideoComponent::SetItem(std::shared_ptr<const BaseItemsView::IItem> item) {
    if (item) {
        // No category is consulted here, so without a set location the request carries None.
        m_Request = RewardedVideoRequest{GetLocation(), item->Name()};
    }
}

RewardedVideoLocation RewardedVideoComponent::ConvertToLocation(const std::string& category) {
    if (category == ItemsDefinition::ItemsCategory::Health) {
        return RewardedVideoLocation::Health;
    }
    if (category == ItemsDefinition::ItemsCategory::Happiness) {
        return RewardedVideoLocation::Happiness;
    }
    // Categories other than health and happiness have no location of their own.
    return RewardedVideoLocation::None;
}

}  // namespace Ads
