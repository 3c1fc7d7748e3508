#pragma once

#include <memory>
#include <string_view>

#include "core/items/IBalance.h"
#include "currencies/stars/IStarsProcessor.h"
#include "currencies/tickets/ITicketsProcessor.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "minigames/slots/model/Reward.h"

namespace SlotsIntegration {

// Pays a spin's reward: coins of any kind to the balance, stars and tickets through their
// processors with the action "Slots". Another kind pays nothing.
class RewardConsumer {
public:
    static constexpr std::string_view Action = "Slots";

    using Inject = di::Deps<GameCore::IBalance, di::Optional<MetaIntegration::IStarsProcessor>,
                            di::Optional<Tickets::ITicketsProcessor>>;

    RewardConsumer(di::Required<GameCore::IBalance> balance,
                   di::Optional<MetaIntegration::IStarsProcessor> stars,
                   di::Optional<Tickets::ITicketsProcessor> tickets);

    void Consume(const SlotsView::RewardPtr& reward);

private:
    std::shared_ptr<GameCore::IBalance> m_Balance;
    std::shared_ptr<MetaIntegration::IStarsProcessor> m_StarsProcessor;
    std::shared_ptr<Tickets::ITicketsProcessor> m_TicketsProcessor;
};

}  // namespace SlotsIntegration
