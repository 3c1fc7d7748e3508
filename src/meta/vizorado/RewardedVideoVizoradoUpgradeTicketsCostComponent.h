/*
 * Prices the upgrade location in tickets. The coins of one full run of taps are worked out afresh
 * at each request, so the price follows the pay, and the shared convertor turns them into tickets.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/speedup/ads/ITicketsCostComponent.h"
#include "currencies/tickets/CoinsToTicketsConvertor.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "meta/vizorado/VizoradoValues.h"
#include "meta/vizorado/VizoradoVideoLocations.h"

namespace Vizorado {

// The upgrade costs the tickets of the coins a full machine pays at the present coins per tap.
class RewardedVideoVizoradoUpgradeTicketsCostComponent final : public Ads::ITicketsCostComponent {
public:
    using Inject = di::Deps<Ads::CoinsToTicketsConvertor, VizoradoValues, VizoradoEnergy>;
    RewardedVideoVizoradoUpgradeTicketsCostComponent(
        di::Required<const Ads::CoinsToTicketsConvertor> convertor, di::Required<const VizoradoValues> values,
        di::Required<const VizoradoEnergy> energy)
        : m_Convertor(std::move(convertor)), m_Values(std::move(values)), m_Energy(std::move(energy)) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::VizoradoVideoLocations::VizoradoUpgrade};
    }
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest&) const override {
        // The maximum energy counts, not the energy left, so a half-empty machine costs the same.
        // At the start 0.5 * 300 gives 150 coins; at 10 coins a tap it is 3000. A running x2 does
        // not enter, as the plain pay is read.
        return m_Convertor->GetCostInTickets(m_Values->GetIncomePerClick() *
                                             static_cast<double>(m_Energy->GetMaxEnergy()));
    }

private:
    std::shared_ptr<const Ads::CoinsToTicketsConvertor> m_Convertor;
    std::shared_ptr<const VizoradoValues> m_Values;
    std::shared_ptr<const VizoradoEnergy> m_Energy;
};

}  // namespace Vizorado
