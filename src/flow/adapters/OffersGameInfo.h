#pragma once

#include <cstdint>

#include "di/Container.h"
#include "di/Deps.h"
#include "store/offers/IOffersGameInfo.h"

namespace ProjectUtils {

// What the offer table reads of the businesses, the rocket and the welfare. The offers live as long
// as a life's services and these services feed the offers' triggers, so each is looked up at each
// call instead of held; one that is not bound reads as nothing to offer for.
class OffersGameInfo final : public OffersSystem::IOffersGameInfo {
public:
    using Inject = di::Deps<di::Container>;
    explicit OffersGameInfo(di::Container& container) : m_Container(container) {}

    std::uint32_t CountOfBoughtBusinessesWithoutManagers() const override;
    std::uint32_t CountOfNotUpgradedRocketParts() const override;
    double HealthPerMonthChange() const override;
    double HappinessPerMonthChange() const override;
    std::uint32_t MostFailedAttemptsInCarMiniGame() const override;

private:
    di::Container& m_Container;
};

}  // namespace ProjectUtils
