/*
 * Pays for a watched or ticket-paid launch at the tickets places by crediting through
 * ITicketsProcessor rather than the balance, which is what lets observers hear of it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "currencies/tickets/ITicketsProcessor.h"
#include "di/Deps.h"

namespace Tickets {

// The video of the tickets places pays one ticket, told to the observers as a video's.
class RewardedVideoTickerRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    static constexpr std::string_view Action = "RewardedVideo";

    using Inject = di::Deps<ITicketsProcessor>;
    explicit RewardedVideoTickerRewardActivator(std::shared_ptr<ITicketsProcessor> processor)
        : m_Processor(std::move(processor)) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::TicketsMain, Ads::RewardedVideoLocation::TicketsDialog};
    }
    // Location, item and the last flag are ignored, so both places credit the same single ticket
    // whatever the launch was for or how it was paid.
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override {
        m_Processor->ActivateTickets(Action, 1);
    }

private:
    std::shared_ptr<ITicketsProcessor> m_Processor;
};

}  // namespace Tickets
