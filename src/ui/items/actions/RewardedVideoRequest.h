/*
 * Carries where a rewarded request comes from and the item it concerns.
 */
#pragma once

#include <string>

#include "ui/items/actions/RewardedVideoLocation.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

struct RewardedVideoRequest {
    RewardedVideoLocation Location = RewardedVideoLocation::None;
    std::string Item;
};

}  // namespace ItemsView
