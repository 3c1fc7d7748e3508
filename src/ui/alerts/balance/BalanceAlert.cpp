/*
 * Turns the detector's months-left count into a level by its place among the bounds, or uses the
 * low-balance flag when there are no bounds. The level is worked out on every call and nothing is
 * cached.
 */
#include "ui/alerts/balance/BalanceAlert.h"

#include "values/Assert.h"

namespace GameView {

std::uint32_t LevelOf(const ProjectUtils::RangeArray<std::uint32_t>& levels, std::uint32_t count) {
    // With bounds 1 and 3, a count of 1 has index 0 and gives 2, a count of 3 has index 1 and
    // gives 1, and a count of 4 has index 2 and gives 0.
    const std::int32_t index = levels.GetRightClosedRangeIndex(count);
    return static_cast<std::uint32_t>(levels.BoundsCount() - index);
}

BalanceAlert::BalanceAlert(std::shared_ptr<const PaymentsSystem::LowBalanceDetector> detector,
                           const std::vector<std::uint32_t>& levels)
    : m_LowBalanceDetector(std::move(detector)) {
    DebugUtils::Assert::IsNotNull(m_LowBalanceDetector);
    for (const std::uint32_t bound : levels) {
        m_Levels.AddBound(bound);
    }
}

std::uint32_t BalanceAlert::GetLevel() const {
    if (m_Levels.BoundsCount() == 0) {
        return m_LowBalanceDetector->IsLowBalance() ? 1u : 0u;
    }
    return LevelOf(m_Levels, m_LowBalanceDetector->GetPeriodsCountBeforeLost());
}

}  // namespace GameView
