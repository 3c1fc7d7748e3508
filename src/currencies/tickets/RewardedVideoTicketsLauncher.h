#pragma once

#include <memory>

#include "core/speedup/ads/RewardedVideoRequest.h"
#include "core/speedup/ads/RewardedVideoRewardActivator.h"
#include "currencies/tickets/TicketsManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"

namespace Ads {

// A rewarded request paid with its tickets at once, without the choice of a video: the way the
// money machine's buttons serve theirs.
class RewardedVideoTicketsLauncher {
public:
    using Inject =
        di::Deps<RewardedVideoRewardActivator, TicketsManager, di::Optional<ProjectUtils::UpdateDispatcher>>;
    RewardedVideoTicketsLauncher(di::Required<RewardedVideoRewardActivator> activator,
                                 di::Required<TicketsManager> tickets,
                                 di::Optional<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_RewardActivator(std::move(activator)),
          m_TicketsManager(std::move(tickets)),
          m_UpdateDispatcher(std::move(dispatcher)) {}

    const TicketsManager& Tickets() const { return *m_TicketsManager; }
    // Grants the reward when the tickets were paid; false, with nothing spent, when they fall short.
    bool UseTickets(const RewardedVideoRequest& request) {
        if (!m_TicketsManager->SpendTickets(request)) {
            return false;
        }
        m_RewardActivator->Activate(request.Location, request.Item, true);
        if (m_UpdateDispatcher) {
            m_UpdateDispatcher->Post();
        }
        return true;
    }

private:
    std::shared_ptr<RewardedVideoRewardActivator> m_RewardActivator;
    std::shared_ptr<TicketsManager> m_TicketsManager;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace Ads
