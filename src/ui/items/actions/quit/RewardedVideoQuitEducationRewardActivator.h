#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/quit/QuitEducationProcessor.h"
#include "di/Deps.h"
#include "ui/items/actions/RewardedVideoLocation.h"

namespace ItemsView {

// Granting a quit request: the named course is given up unless it is finished.
class RewardedVideoQuitEducationRewardActivator {
public:
    using Inject = di::Deps<GameCore::QuitEducationProcessor>;
    explicit RewardedVideoQuitEducationRewardActivator(
        std::shared_ptr<GameCore::QuitEducationProcessor> quitProcessor);

    std::vector<RewardedVideoLocation> Locations() const { return {RewardedVideoLocation::EducationQuit}; }
    void Activate(RewardedVideoLocation location, std::string_view item, bool activatedForTickets);

private:
    std::shared_ptr<GameCore::QuitEducationProcessor> m_QuitProcessor;
};

}  // namespace ItemsView
