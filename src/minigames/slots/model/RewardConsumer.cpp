/*
 * Routes a spin's reward by its runtime type to the balance or to one of two optional processors.
 */
#include "minigames/slots/model/RewardConsumer.h"

namespace SlotsIntegration {

RewardConsumer::RewardConsumer(di::Required<GameCore::IBalance> balance,
                               di::Optional<MetaIntegration::IStarsProcessor> stars,
                               di::Optional<Tickets::ITicketsProcessor> tickets)
    : m_Balance(std::move(balance)),
      m_StarsProcessor(std::move(stars)),
      m_TicketsProcessor(std::move(tickets)) {}

void RewardConsumer::Consume(const SlotsView::RewardPtr& reward) {
    // Testing the base class covers standard, doubled and big-win coins in one branch. A null
    // reward, as after a loss, fails all three casts and pays nothing.
    if (const auto* coins = dynamic_cast<const SlotsView::CoinsReward*>(reward.get())) {
        m_Balance->Add(coins->Value());
    } else if (const auto* stars = dynamic_cast<const SlotsView::StarsReward*>(reward.get())) {
        // The processor is optional; without one the stars are not paid out, and tickets below
        // follow the same rule.
        if (m_StarsProcessor) {
            m_StarsProcessor->ActivateStars(Action, stars->Count());
        }
    } else if (const auto* tickets = dynamic_cast<const SlotsView::TicketsReward*>(reward.get())) {
        if (m_TicketsProcessor) {
            m_TicketsProcessor->ActivateTickets(Action, tickets->Count());
        }
    }
}

}  // namespace SlotsIntegration
