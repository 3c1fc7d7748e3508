/*
 * The innermost processor: it reads and changes the shared TicketsBalance and tells nobody. The
 * installer decorates it with TicketsProcessorDecorator, which does the telling.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/tickets/ITicketsProcessor.h"
#include "currencies/tickets/TicketsBalance.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace Tickets {

// The balance itself: a spend it does not cover changes nothing.
class TicketsProcessor final : public ITicketsProcessor {
public:
    using Inject = di::Deps<TicketsBalance>;

    explicit TicketsProcessor(di::Required<TicketsBalance> balance) : m_Balance(std::move(balance)) {}

    std::uint32_t TicketsCount() const override { return m_Balance->Value(); }
    void ActivateTickets(std::string_view, std::uint32_t value) override { m_Balance->Add(value); }
    // Returns nothing, so a caller that must know whether the tickets were paid compares
    // TicketsCount first, as TicketsManager does.
    void SpendTickets(Ads::RewardedVideoLocation, std::uint32_t value) override { m_Balance->Spend(value); }

private:
    std::shared_ptr<TicketsBalance> m_Balance;
};

}  // namespace Tickets
