/*
 * Connects the upgrade video to a single business: the item name that comes with the reward is the
 * key for the lookup in the manager, and the upgrade itself is left to the business.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "di/Deps.h"
#include "economy/model/BusinessManager.h"

namespace BusinessSystem {

// A watched video upgrades the business for free.
class RewardedVideoBusinessUpgradeRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<BusinessManager>;
    explicit RewardedVideoBusinessUpgradeRewardActivator(std::shared_ptr<const BusinessManager> manager)
        : m_Manager(std::move(manager)) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::BusinessUpgrade};
    }
    void Activate(Ads::RewardedVideoLocation, const std::string& item, bool) override {
        // When the lookup gives null, the reward has no effect.
        if (Business* business = m_Manager->GetBusiness(item)) {
            business->TryToFreeUpgrade();
        }
    }

private:
    std::shared_ptr<const BusinessManager> m_Manager;
};

}  // namespace BusinessSystem
