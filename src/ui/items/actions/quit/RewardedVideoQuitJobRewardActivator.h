/*
 * Puts the job quit processor behind the rewarded activator interface. QuitRewards picks it by
 * location and calls Activate, which needs nothing from the request.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/quit/QuitJobProcessor.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"

namespace ItemsView {

// Granting a quit request: the current job is quit, whatever item the request names.
class RewardedVideoQuitJobRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<GameCore::QuitJobProcessor>;
    explicit RewardedVideoQuitJobRewardActivator(std::shared_ptr<GameCore::QuitJobProcessor> quitProcessor);

    // Has to agree with the case under which QuitRewards::Grant calls this activator.
    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::JobQuit};
    }
    void Activate(Ads::RewardedVideoLocation location, const std::string& item,
                  bool activatedForTickets) override;

private:
    // Shared with the injector's other users and expected to be non-null from construction on.
    std::shared_ptr<GameCore::QuitJobProcessor> m_QuitProcessor;
};

}  // namespace ItemsView
