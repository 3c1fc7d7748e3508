/*
 * Puts the course quit processor behind the rewarded activator interface, so that giving up a
 * course is granted through the same call as other rewards. QuitRewards picks this activator by
 * location and calls Activate.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/quit/QuitEducationProcessor.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"

namespace ItemsView {

// Granting a quit request: the named course is given up unless it is finished.
class RewardedVideoQuitEducationRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<GameCore::QuitEducationProcessor>;
    explicit RewardedVideoQuitEducationRewardActivator(
        std::shared_ptr<GameCore::QuitEducationProcessor> quitProcessor);

    // Has to agree with the case under which QuitRewards::Grant calls this activator.
    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::EducationQuit};
    }
    // The item is the course's name and the only argument that matters.
    void Activate(Ads::RewardedVideoLocation location, const std::string& item,
                  bool activatedForTickets) override;

private:
    std::shared_ptr<GameCore::QuitEducationProcessor> m_QuitProcessor;
};

}  // namespace ItemsView
