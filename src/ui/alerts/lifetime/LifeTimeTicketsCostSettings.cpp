/*
 * Raises the ticket price in steps with age.
 */
#include "ui/alerts/lifetime/LifeTimeTicketsCostSettings.h"

namespace GameView {

std::uint32_t LifeTimeTicketsCostSettings::GetCost(std::uint32_t age) const {
    if (age < CostIncreaseStartAge || CostIncreasePeriod == 0) {
        return StartCost;
    }
    // With the defaults, 49 costs 2, 50 costs 3 and 60 costs 4.
    return StartCost + (age - CostIncreaseStartAge) / CostIncreasePeriod + 1;
}

}  // namespace GameView
