#pragma once

#include <string>

#include "core/speedup/ads/RewardedVideoLocation.h"

// What the welfare dialog needs of the advertising feature, which is not built yet. Implemented by
// its rewarded-video button parts; without them the dialog offers no video.
namespace Ads {

struct WelfareVideoLocations {
    static constexpr RewardedVideoLocation Health = static_cast<RewardedVideoLocation>(2);
    static constexpr RewardedVideoLocation Happiness = static_cast<RewardedVideoLocation>(3);
};

// The request of a screen's video button.
class IRewardedVideoComponent {
public:
    virtual ~IRewardedVideoComponent() = default;
    virtual void SetLocation(RewardedVideoLocation location) = 0;
    virtual void SetItemName(const std::string& name) = 0;
};

// A button that offers a video or tickets, with a caption of the screen's own.
class IRewardedVideoMixedButton {
public:
    virtual ~IRewardedVideoMixedButton() = default;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace Ads
