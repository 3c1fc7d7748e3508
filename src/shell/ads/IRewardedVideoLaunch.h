#pragma once

#include <functional>

namespace Ads {

// The two slots of a rewarded-video launch button that a screen fills.
class IRewardedVideoLaunch {
public:
    virtual ~IRewardedVideoLaunch() = default;
    // Asked before a launch; false cancels it.
    virtual void SetActivationHandler(std::function<bool()> handler) = 0;
    // True once the reward is granted, false when a launch ended without one (a video closed
    // early, not ready, too few tickets, the choice dialog closed).
    virtual void SetCompletionHandler(std::function<void(bool)> handler) = 0;
};

}  // namespace Ads
