#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/payments/LowBalanceDetector.h"
#include "values/RangeArray.h"

namespace GameView {

// How soon the coins run out: 0 while they last, higher the sooner they are gone.
class BalanceAlert {
public:
    BalanceAlert(std::shared_ptr<const PaymentsSystem::LowBalanceDetector> detector,
                 const std::vector<std::uint32_t>& levels);

    // With bounds, the number of bounds minus the range of the months left; without, 1 on a low
    // balance.
    std::uint32_t GetLevel() const;
    bool IsActive() const { return GetLevel() != 0; }

private:
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_LowBalanceDetector;
    // Empty: no bounds given.
    ProjectUtils::RangeArray<std::uint32_t> m_Levels;
};

// The levels of a months-left (or years-left) count against ascending bounds: the number of bounds
// minus the index of the range holding the count, a count equal to a bound belonging to that
// bound's range.
std::uint32_t LevelOf(const ProjectUtils::RangeArray<std::uint32_t>& levels, std::uint32_t count);

}  // namespace GameView
