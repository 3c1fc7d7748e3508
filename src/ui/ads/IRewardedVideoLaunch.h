#pragma once

#include <functional>

namespace Ads {

// The two slots of a rewarded-video launch button that a screen fills. Implemented by the
// advertising feature's launch button; without it no screen offers a video.
class IRewardedVideoLaunch {
public:
    virtual ~IRewardedVideoLaunch() = default;
    // Asked before a launch; false cancels it.
    virtual void SetActivationHandler(std::function<bool()> handler) = 0;
    // True once the reward is granted, false when a video ended without one. Nothing is reported
    // when no video could be shown.
    virtual void SetCompletionHandler(std::function<void(bool)> handler) = 0;
};

}  // namespace Ads
