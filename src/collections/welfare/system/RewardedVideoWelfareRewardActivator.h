/*
 * Connects rewarded videos to the welfare services: the ads side finds this activator by its
 * locations and passes a service name, which the library resolves and the service activator then
 * takes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/welfare/system/Library.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/welfare/services/IServiceActivator.h"
#include "di/Deps.h"

namespace WelfareSystem {

// A watched video (or its tickets) takes the named service whether or not it is available now.
class RewardedVideoWelfareRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<IServiceActivator, Library>;
    RewardedVideoWelfareRewardActivator(std::shared_ptr<IServiceActivator> activator,
                                        std::shared_ptr<const Library> library);

    // The ticket cost component for welfare lists the same two locations; a location added to one
    // needs its counterpart in the other.
    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::Health, Ads::RewardedVideoLocation::Happiness};
    }
    void Activate(Ads::RewardedVideoLocation location, const std::string& item,
                  bool activatedForTickets) override;

private:
    std::shared_ptr<IServiceActivator> m_Activator;
    std::shared_ptr<const Library> m_Library;
};

}  // namespace WelfareSystem
