#pragma once

#include <cstddef>
#include <cstdint>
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
    // Selects the income lists: false, so the businesses stay out of the monthly settlement.
    static bool IsAutoCollectingSyncedWithCalendar() { return false; }

private:
    const BusinessConfig* Find(std::string_view businessKey) const;

    std::vector<BusinessConfig> m_Configs;
};

}  // namespace BusinessSystem
