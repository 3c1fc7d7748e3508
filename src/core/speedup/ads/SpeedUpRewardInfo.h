#pragma once

#include <chrono>
#include <cstdint>

#include "platform/culture/Culture.h"
#include "values/Duration.h"

namespace Ads {

// What one video and what one ticket take off a timer.
struct SpeedUpRewardInfo {
    static const SpeedUpRewardInfo Zero;

    SpeedUpRewardInfo(ProjectUtils::Duration rewardForVideo, ProjectUtils::Duration rewardForTickets)
        : RewardForVideo(rewardForVideo), RewardForTickets(rewardForTickets) {}
    SpeedUpRewardInfo(platform::TimeSpan rewardForVideo, platform::TimeSpan rewardForTickets)
        : RewardForVideo(std::chrono::duration_cast<ProjectUtils::TimeSpan>(rewardForVideo)),
          RewardForTickets(std::chrono::duration_cast<ProjectUtils::TimeSpan>(rewardForTickets)) {}

    static SpeedUpRewardInfo Months(std::uint32_t rewardForVideo, std::uint32_t rewardForTickets) {
        return {ProjectUtils::Duration::Months(rewardForVideo),
                ProjectUtils::Duration::Months(rewardForTickets)};
    }

    ProjectUtils::Duration RewardForVideo;
    ProjectUtils::Duration RewardForTickets;
    // The tickets pay off the whole time left at once; RewardForTickets is then what one ticket
    // is worth, not what the payment takes off.
    bool TicketsEndTimer = false;
};

inline const SpeedUpRewardInfo SpeedUpRewardInfo::Zero{ProjectUtils::Duration::Zero,
                                                       ProjectUtils::Duration::Zero};

}  // namespace Ads
