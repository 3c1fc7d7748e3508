#pragma once

#include <cstdint>
#include <functional>

#include "core/speedup/ads/RewardedVideoRequest.h"
#include "platform/culture/Culture.h"

namespace Ads {

enum class RewardedVideoLaunchWay : std::int32_t {
    RewardImmediately = 0,
    Video = 1,
    Tickets = 2,
    UserChoice = 3,
    Pass = 4,
};

enum class RewardedVideoState : std::int32_t {
    AdNotLoaded = 1,
    AdAvailable = 2,
    AdVisible = 16,
};

// Serves a rewarded request each way the launch may take; every grant goes through the location's
// reward activator and is followed by one update post. Implemented by the advertising feature.
class IRewardedVideoLauncher {
public:
    // True once the reward is granted.
    using CompletionHandler = std::function<void(bool)>;

    virtual ~IRewardedVideoLauncher() = default;
    virtual void RewardImmediately(const RewardedVideoRequest& request) = 0;
    virtual RewardedVideoState GetVideoState(const RewardedVideoRequest& request) const = 0;
    virtual void ShowVideo(const RewardedVideoRequest& request, CompletionHandler completionHandler) = 0;
    virtual bool HasPass() const = 0;
    virtual bool IsPassInCooldown(const RewardedVideoRequest& request) const = 0;
    virtual platform::TimeSpan GetPassRemainCooldown(const RewardedVideoRequest& request) const = 0;
    virtual void UsePass(const RewardedVideoRequest& request) = 0;
    virtual bool IsTicketsAvailable(const RewardedVideoRequest& request) const = 0;
    virtual std::uint32_t GetTicketsCount() const = 0;
    virtual std::uint32_t GetRequiredTicketsCount(const RewardedVideoRequest& request) const = 0;
    virtual void UseTickets(const RewardedVideoRequest& request) = 0;
};

}  // namespace Ads
