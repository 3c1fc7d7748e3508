#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/quit/QuitJobProcessor.h"
#include "di/Deps.h"
#include "ui/items/actions/RewardedVideoLocation.h"

namespace ItemsView {

// Granting a quit request: the current job is quit, whatever item the request names.
class RewardedVideoQuitJobRewardActivator {
public:
    using Inject = di::Deps<GameCore::QuitJobProcessor>;
    explicit RewardedVideoQuitJobRewardActivator(std::shared_ptr<GameCore::QuitJobProcessor> quitProcessor);

    std::vector<RewardedVideoLocation> Locations() const { return {RewardedVideoLocation::JobQuit}; }
    void Activate(RewardedVideoLocation location, std::string_view item, bool activatedForTickets);

private:
    std::shared_ptr<GameCore::QuitJobProcessor> m_QuitProcessor;
};

}  // namespace ItemsView
