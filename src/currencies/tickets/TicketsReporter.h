#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/tickets/ITicketsObserver.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"

namespace Tickets {

// Reports tickets paid instead of a video: "tickets_use" with the location's analytics name. The
// number of tickets is not reported, nor are credits. Reports nothing while no analytics is bound.
class TicketsReporter final : public ITicketsObserver {
public:
    static constexpr std::string_view EventName = "tickets_use";
    static constexpr std::string_view LocationParameter = "location";

    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;

    explicit TicketsReporter(di::Optional<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnActivateTickets(std::string_view, std::uint32_t) override {}
    void OnSpendTickets(Ads::RewardedVideoLocation location, std::uint32_t value) override;

private:
    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

}  // namespace Tickets
