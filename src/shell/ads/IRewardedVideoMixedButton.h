#pragma once

#include <string>

namespace Ads {

// A button that offers a video or tickets, with a caption of the screen's own. Implemented by the
// advertising feature; without it no screen shows one.
class IRewardedVideoMixedButton {
public:
    virtual ~IRewardedVideoMixedButton() = default;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace Ads
