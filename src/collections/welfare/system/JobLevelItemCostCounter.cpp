/*
 * Prices a service from its table cost and the best job's level, read again at each call, so a
 * promotion changes the price at once.
 */
#include "collections/welfare/system/JobLevelItemCostCounter.h"

#include <utility>

#include "values/Assert.h"

namespace WelfareSystem {

JobLevelItemCostCounter::JobLevelItemCostCounter(std::shared_ptr<const GameCore::BestJobInfo> bestJobInfo,
                                                 Multipliers multipliers)
    : m_BestJobInfo(std::move(bestJobInfo)), m_Multipliers(std::move(multipliers)) {
    DebugUtils::Assert::IsNotNull(m_BestJobInfo);
}

ProjectUtils::BigNumber JobLevelItemCostCounter::GetCost(const WelfareItems::Item& item) const {
    // With multipliers 2.5 from level 3 and 1.0 from level 1, a cost of 100 becomes 100 at level 2
    // and 250 at level 5.
    return item.Cost() * m_Multipliers.Get(m_BestJobInfo->GetBestJobInCurrentGameLevel());
}

}  // namespace WelfareSystem
