/*
 * Matches an items category against two constants to find the place of its video; a category that
 * equals neither gets None, not an error.
 */
#include "shell/ads/RewardedVideoComponent.h"

#include "core/items/ItemsCategory.h"

namespace Ads {

RewardedVideoLocation RewardedVideoComponent::ConvertToLocation(const std::string& category) {
    if (category == ItemsDefinition::ItemsCategory::Health) {
        return RewardedVideoLocation::Health;
    }
    if (category == ItemsDefinition::ItemsCategory::Happiness) {
        return RewardedVideoLocation::Happiness;
    }
    return RewardedVideoLocation::None;
}

}  // namespace Ads
