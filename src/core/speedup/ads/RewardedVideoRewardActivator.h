/*
 * Routes a granted reward to the activator filed under its location. The map is filled in the
 * constructor and only read afterwards, so Locations is asked at that moment alone and a later
 * change in its answer has no effect here.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"

namespace Ads {

// Every bound activator by its locations; a later binding of a location replaces an earlier one.
class RewardedVideoRewardActivator {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IRewardedVideoRewardActivator>>>;
    explicit RewardedVideoRewardActivator(
        const std::vector<std::shared_ptr<IRewardedVideoRewardActivator>>& activators) {
        for (const auto& activator : activators) {
            for (RewardedVideoLocation location : activator->Locations()) {
                // Assignment, unlike insert, overwrites: of two activators that both list
                // TimeStop, the one further back in the vector stays.
                m_Activators[location] = activator;
            }
        }
    }

    // Null for a location without an activator, so callers have to check the result.
    std::shared_ptr<IRewardedVideoRewardActivator> GetActivator(RewardedVideoLocation location) const {
        const auto found = m_Activators.find(location);
        return found == m_Activators.end() ? nullptr : found->second;
    }
    // Nothing for a location without an activator.
    void Activate(RewardedVideoLocation location, const std::string& item, bool activatedForTickets) {
        if (const auto activator = GetActivator(location)) {
            // The location is passed on because one activator may be filed under several.
            activator->Activate(location, item, activatedForTickets);
        }
    }

private:
    std::map<RewardedVideoLocation, std::shared_ptr<IRewardedVideoRewardActivator>> m_Activators;
};

}  // namespace Ads
