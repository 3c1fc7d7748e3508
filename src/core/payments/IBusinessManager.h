#pragma once

#include <cstddef>

#include "values/BigNumber.h"

namespace PaymentsSystem {

// What the payments analysis and the money machine read of the businesses, in the business manager's list
// order. The businesses feature binds it; while it is not bound there is no business to buy.
class IBusinessManager {
public:
    virtual ~IBusinessManager() = default;
    virtual std::size_t GetBusinessesCount() const = 0;
    // True once the business is bought.
    virtual bool IsCompleted(std::size_t index) const = 0;
    // The cost of its next level.
    virtual ProjectUtils::BigNumber GetUpgradeCost(std::size_t index) const = 0;
    // Its present income spread over the game days of one run; 0 for a run shorter than a day.
    virtual ProjectUtils::BigNumber GetIncomePerGameDay(std::size_t index) const = 0;
    // Some bought business waits for a tap to start its run, and no booster starts it.
    virtual bool IsAvailableToStartCollecting() const { return false; }
};

}  // namespace PaymentsSystem
