#pragma once

#include <string>

#include "core/speedup/ads/RewardedVideoRequest.h"
#include "shell/ads/IRewardedVideoLauncher.h"

namespace Ads {

// The launch rule: which way a request takes and which choice dialog asks the player.
// Implemented by the advertising feature; without it no button offers a video.
class IRewardedVideoLaunchDelegate {
public:
    virtual ~IRewardedVideoLaunchDelegate() = default;
    virtual RewardedVideoLaunchWay GetLaunchWay(const RewardedVideoRequest& request) const = 0;
    virtual std::string GetUserChoiceDialogName(const RewardedVideoRequest& request) const = 0;
    virtual bool ShouldCloseUserChoiceDialog(const RewardedVideoRequest& request) const = 0;
};

}  // namespace Ads
