/*
 * Serves the upgrade location: a granted reward raises the machine's level and its coins per tap
 * together. The two live in separate shared objects, and Activate moves them in step.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "meta/vizorado/VizoradoValues.h"
#include "meta/vizorado/VizoradoVideoLocations.h"

namespace Vizorado {

// The upgrade's video (or its tickets): one level more and the next rise of the coins per tap.
class RewardedVideoVizoradoUpgradeRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<Upgrader, VizoradoValues>;
    RewardedVideoVizoradoUpgradeRewardActivator(di::Required<Upgrader> upgrader,
                                                di::Required<VizoradoValues> values)
        : m_Upgrader(std::move(upgrader)), m_Values(std::move(values)) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::VizoradoVideoLocations::VizoradoUpgrade};
    }
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override {
        // The pay does not follow from the level, so both calls are needed. A first upgrade at the
        // smallest growth makes level 1 and lifts the pay from 0.5 to 0.75.
        m_Upgrader->Upgrade();
        m_Values->Upgrade();
    }

private:
    std::shared_ptr<Upgrader> m_Upgrader;
    std::shared_ptr<VizoradoValues> m_Values;
};

}  // namespace Vizorado
