#pragma once

#include <cstdint>

namespace OffersSystem {

// What the offer table asks of the features above the store: the businesses, the rocket, the
// welfare and the car cards game. Bound by the game's composition; while it is not bound the
// conditions that need it fail, so their offers stay off.
class IOffersGameInfo {
public:
    virtual ~IOffersGameInfo() = default;
    // Walking the businesses in list order up to the first one not bought.
    virtual std::uint32_t CountOfBoughtBusinessesWithoutManagers() const = 0;
    // Completed rocket quests less upgraded ones.
    virtual std::uint32_t CountOfNotUpgradedRocketParts() const = 0;
    virtual double HealthPerMonthChange() const = 0;
    virtual double HappinessPerMonthChange() const = 0;
    // The most attempts over cars not yet collected; 0 when there is none.
    virtual std::uint32_t MostFailedAttemptsInCarMiniGame() const = 0;
};

}  // namespace OffersSystem
