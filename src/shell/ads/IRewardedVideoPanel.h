#pragma once

#include <functional>

namespace Ads {

// The panel of a choice dialog, which tells its listeners once the player's choice granted the
// reward (true) or a video ended without one (false).
class IRewardedVideoPanel {
public:
    virtual ~IRewardedVideoPanel() = default;
    virtual void AddCompletionHandler(std::function<void(bool)> handler) = 0;
};

}  // namespace Ads
