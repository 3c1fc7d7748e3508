#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "economy/catalogue/BusinessConfig.h"
#include "economy/model/BusinessBalance.h"
#include "economy/model/BusinessRequirements.h"

namespace BusinessSystem {

// The economy of the chain: the rows and the level curve.
class Balance {
public:
    static constexpr double CostMultiplierDelta = 1.1;
    static constexpr std::uint32_t X2IncomeGrowthAfterUpgradesCount = 15;

    explicit Balance(std::vector<BusinessConfig> configs);

    std::size_t CountOfBusinesses() const { return m_Configs.size(); }
    std::optional<BusinessBalance> GetBalance(std::string_view businessKey) const;
    std::optional<BusinessRequirements> GetRequirements(std::string_view businessKey) const;
    // One level up: the cost grows by a tenth, rounded half to even; the income growth doubles at
    // every fifteenth level.
    static void AddOneUpgradeFor(BusinessBalance& balance);
    // A fresh balance moved to the given level in one look-up, as that many single levels up would
    // leave it, bit for bit. A level past the row's last one is held to it. Gives the level reached.
    std::uint32_t RaiseToLevel(BusinessBalance& balance, std::uint32_t level) const;
    // The highest level a row can reach: the first whose next cost is no finite number of coins
    // (no balance pays it) or whose next income is none, at most MaxLevel.
    std::uint32_t LastLevel(const BusinessConfig& config) const;
    // Selects the income lists: false, so the businesses stay out of the monthly settlement.
    static bool IsAutoCollectingSyncedWithCalendar() { return false; }

    // Where a row whose costs never grow past every balance stops all the same.
    static constexpr std::uint32_t MaxLevel = 20'000;

private:
    // A row's curve, level by level from 1: what a balance holds once it has reached the level.
    struct LevelPoint {
        double Income = 0.0;
        double NextLevelCost = 0.0;
        double NextLevelIncome = 0.0;
    };
    using Curve = std::vector<LevelPoint>;

    const BusinessConfig* Find(std::string_view businessKey) const;
    // Built once per row when first needed: a restore then costs no more than a look-up, whatever
    // the saved level. The costs round at every level, so no closed form gives the same coins.
    const Curve& CurveOf(const BusinessConfig& config) const;
    static Curve BuildCurve(const BusinessConfig& config);

    std::vector<BusinessConfig> m_Configs;
    mutable std::vector<std::shared_ptr<const Curve>> m_Curves;
    // The curve of a row this economy does not hold, kept for the next call alone.
    mutable std::shared_ptr<const Curve> m_OtherCurve;
    mutable std::string m_OtherName;
};

}  // namespace BusinessSystem
