#pragma once

#include <functional>

#include "core/speedup/ads/RewardedVideoRequest.h"

namespace Ads {

// Serves a rewarded request the way the advertising feature decides: a video, a pass, tickets or
// the player's choice between them. Implemented by the advertising feature; without it no cell
// offers a speed-up.
class IRewardedVideoLauncher {
public:
    virtual ~IRewardedVideoLauncher() = default;
    // onCompleted gets true once the reward is granted, false when it ended without one; it is not
    // called when nothing could be shown.
    virtual void Launch(const RewardedVideoRequest& request, std::function<void(bool)> onCompleted) = 0;
};

}  // namespace Ads
