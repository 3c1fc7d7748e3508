#pragma once

#include "core/speedup/ads/RewardedVideoRequest.h"

namespace Ads {

// Whether a choice dialog's video button grants at once, without a video.
class IRewardedVideoDialogDelegate {
public:
    virtual ~IRewardedVideoDialogDelegate() = default;
    virtual bool ShouldSkipRewardedVideo(const RewardedVideoRequest& request) const = 0;
};

}  // namespace Ads
