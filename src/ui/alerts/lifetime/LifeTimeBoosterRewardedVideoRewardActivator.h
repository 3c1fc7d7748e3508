/*
 * Links one rewarded video location to the booster, so that a reward earned there ends in the
 * booster's own Activate.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"
#include "ui/alerts/lifetime/LifeTimeBooster.h"

namespace GameView {

// The video of the life-time alert (or its tickets) activates the booster.
class LifeTimeBoosterRewardedVideoRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<LifeTimeBooster>;
    explicit LifeTimeBoosterRewardedVideoRewardActivator(std::shared_ptr<LifeTimeBooster> booster);

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::LifeTimeAlert};
    }
    // The arguments are ignored because a single location is listed and the grant is the same in
    // each case. Every call adds the energy again.
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override { m_Booster->Activate(); }

private:
    std::shared_ptr<LifeTimeBooster> m_Booster;
};

}  // namespace GameView
