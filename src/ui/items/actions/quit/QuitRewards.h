#pragma once

#include <memory>

#include "core/speedup/ads/RewardedVideoRequest.h"
#include "di/Deps.h"
#include "ui/items/actions/quit/RewardedVideoQuitEducationRewardActivator.h"
#include "ui/items/actions/quit/RewardedVideoQuitJobRewardActivator.h"

namespace ItemsView {

// Quit requests are never served by a video or tickets: they are granted as soon as the player
// confirms. This grants them; any other location is refused.
class QuitRewards {
public:
    using Inject = di::Deps<RewardedVideoQuitJobRewardActivator, RewardedVideoQuitEducationRewardActivator>;

    QuitRewards(std::shared_ptr<RewardedVideoQuitJobRewardActivator> job,
                std::shared_ptr<RewardedVideoQuitEducationRewardActivator> education);

    // True when the request was granted.
    bool Grant(const Ads::RewardedVideoRequest& request);

private:
    std::shared_ptr<RewardedVideoQuitJobRewardActivator> m_Job;
    std::shared_ptr<RewardedVideoQuitEducationRewardActivator> m_Education;
};

}  // namespace ItemsView
