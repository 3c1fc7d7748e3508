#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/tickets/ITicketsProcessor.h"
#include "currencies/tickets/TicketsDispatcher.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace Tickets {

// Tells the observers before the balance shows the change. A spend the balance does not cover
// changes nothing and is told to nobody, so no "tickets_use" is reported for tickets never paid.
class TicketsProcessorDecorator final : public ITicketsProcessor {
public:
    using Inject = di::Deps<ITicketsProcessor, TicketsDispatcher>;

    TicketsProcessorDecorator(di::Required<ITicketsProcessor> processor,
                              di::Required<TicketsDispatcher> dispatcher)
        : m_TicketsProcessor(std::move(processor)), m_Dispatcher(std::move(dispatcher)) {}

    std::uint32_t TicketsCount() const override { return m_TicketsProcessor->TicketsCount(); }
    void ActivateTickets(std::string_view action, std::uint32_t value) override;
    void SpendTickets(Ads::RewardedVideoLocation location, std::uint32_t value) override;

private:
    std::shared_ptr<ITicketsProcessor> m_TicketsProcessor;
    std::shared_ptr<TicketsDispatcher> m_Dispatcher;
};

}  // namespace Tickets
