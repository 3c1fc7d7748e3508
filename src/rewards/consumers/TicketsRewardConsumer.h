#pragma once

#include <memory>

#include "currencies/tickets/ITicketsProcessor.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/TicketsReward.h"

namespace RewardSystem {

// Through the tickets processor, with no action: a reward has no source of its own.
class TicketsRewardConsumer final : public RewardConsumerOf<TicketsReward> {
public:
    using Inject = di::Deps<Tickets::ITicketsProcessor>;
    explicit TicketsRewardConsumer(di::Required<Tickets::ITicketsProcessor> processor)
        : m_Processor(std::move(processor)) {}

protected:
    void Consume(const TicketsReward& reward) override { m_Processor->ActivateTickets({}, reward.Count()); }

private:
    std::shared_ptr<Tickets::ITicketsProcessor> m_Processor;
};

}  // namespace RewardSystem
