#pragma once

#include <cstdint>
#include <memory>

#include "collections/welfare/system/IItemCostCounter.h"
#include "core/best/BestJobInfo.h"
#include "values/RangeDictionary.h"

namespace WelfareSystem {

// The table's price times the multiplier for the level of the best job of this life: the
// multiplier of the greatest listed level not above it, 0 below the first.
class JobLevelItemCostCounter final : public IItemCostCounter {
public:
    using Multipliers = ProjectUtils::RangeDictionary<std::uint32_t, double>;

    JobLevelItemCostCounter(std::shared_ptr<const GameCore::BestJobInfo> bestJobInfo,
                            Multipliers multipliers);

    ProjectUtils::BigNumber GetCost(const WelfareItems::Item& item) const override;

private:
    std::shared_ptr<const GameCore::BestJobInfo> m_BestJobInfo;
    Multipliers m_Multipliers;
};

}  // namespace WelfareSystem
