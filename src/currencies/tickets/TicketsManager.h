#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "currencies/tickets/ITicketsProcessor.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace Ads {

// The tickets price of every location that a video may be replaced at, and their payment.
class TicketsManager {
public:
    static constexpr std::uint32_t DefaultRequiredCount = 1;

    using Inject = di::Deps<std::vector<std::shared_ptr<ITicketsCostComponent>>, Tickets::ITicketsProcessor>;
    TicketsManager(const std::vector<std::shared_ptr<ITicketsCostComponent>>& components,
                   di::Required<Tickets::ITicketsProcessor> processor)
        : m_TicketsProcessor(std::move(processor)) {
        for (const auto& component : components) {
            for (RewardedVideoLocation location : component->Locations()) {
                m_Components[location] = component;
            }
        }
    }

    // Never free: a price of 0 is one ticket, as is a location without a price.
    std::uint32_t GetRequiredTicketsCount(const RewardedVideoRequest& request) const {
        const auto found = m_Components.find(request.Location);
        if (found == m_Components.end()) {
            return DefaultRequiredCount;
        }
        const std::uint32_t count = found->second->GetRequiredTicketsCount(request);
        return count == 0 ? DefaultRequiredCount : count;
    }
    std::uint32_t GetTicketsCount() const { return m_TicketsProcessor->TicketsCount(); }
    // False where the location's price says nothing would be granted.
    bool IsSold(const RewardedVideoRequest& request) const {
        const auto found = m_Components.find(request.Location);
        return found == m_Components.end() || found->second->IsSold(request);
    }
    bool IsTicketsAvailable(const RewardedVideoRequest& request) const {
        return IsSold(request) && GetTicketsCount() >= GetRequiredTicketsCount(request);
    }
    // False, spending nothing, when the balance does not cover the price or nothing is sold.
    bool SpendTickets(const RewardedVideoRequest& request) {
        if (!IsSold(request)) {
            return false;
        }
        const std::uint32_t required = GetRequiredTicketsCount(request);
        if (m_TicketsProcessor->TicketsCount() < required) {
            return false;
        }
        m_TicketsProcessor->SpendTickets(request.Location, required);
        return true;
    }

private:
    std::map<RewardedVideoLocation, std::shared_ptr<ITicketsCostComponent>> m_Components;
    std::shared_ptr<Tickets::ITicketsProcessor> m_TicketsProcessor;
};

}  // namespace Ads
