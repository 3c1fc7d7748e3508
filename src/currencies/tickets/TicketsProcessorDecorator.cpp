/*
 * Puts the telling of the observers in front of the wrapped processor's changes.
 */
#include "currencies/tickets/TicketsProcessorDecorator.h"

namespace Tickets {

void TicketsProcessorDecorator::ActivateTickets(std::string_view action, std::uint32_t value) {
    m_Dispatcher->OnActivate(action, value);
    m_TicketsProcessor->ActivateTickets(action, value);
}

void TicketsProcessorDecorator::SpendTickets(Ads::RewardedVideoLocation location, std::uint32_t value) {
    // Checked before the telling, since observers can't be untold. An equal count passes: 4
    // tickets cover a spend of 4.
    if (TicketsCount() < value) {
        return;
    }
    m_Dispatcher->OnSpend(location, value);
    m_TicketsProcessor->SpendTickets(location, value);
}

}  // namespace Tickets
