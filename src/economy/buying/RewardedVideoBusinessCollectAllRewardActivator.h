/*
 * Ties the collect-all video to the whole chain: Locations names the place it serves, and Activate
 * looks at the state of the businesses when the reward arrives.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "di/Deps.h"
#include "economy/model/BusinessManager.h"

namespace BusinessSystem {

// A watched video starts a run in every idle business, unless the auto-collect booster does it.
class RewardedVideoBusinessCollectAllRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<BusinessManager>;
    explicit RewardedVideoBusinessCollectAllRewardActivator(std::shared_ptr<const BusinessManager> manager)
        : m_Manager(std::move(manager)) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::BusinessCollectAll};
    }
    // The item name and the flag are ignored, since the reward is not for one business.
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override {
        const auto& booster = m_Manager->BusinessBooster();
        if (booster && booster->HasAutoCollectBooster()) {
            return;
        }
        for (const auto& business : m_Manager->Businesses()) {
            // Asked for each business on its own, so one that cannot start does not hold up the
            // rest.
            if (business->IsAvailableToStartCollecting()) {
                business->StartCollecting();
            }
        }
    }

private:
    // The manager is const here, yet the businesses reached through it can still be changed.
    std::shared_ptr<const BusinessManager> m_Manager;
};

}  // namespace BusinessSystem
