#include "economy/model/Balance.h"

#include <cmath>
#include <utility>

namespace BusinessSystem {

Balance::Balance(std::vector<BusinessConfig> configs) : m_Configs(std::move(configs)) {}

const BusinessConfig* Balance::Find(std::string_view businessKey) const {
    for (const BusinessConfig& config : m_Configs) {
        if (config.Name == businessKey) {
            return &config;
        }
    }
    return nullptr;
}

std::optional<BusinessBalance> Balance::GetBalance(std::string_view businessKey) const {
    const BusinessConfig* config = Find(businessKey);
    if (config == nullptr) {
        return std::nullopt;
    }
    return BusinessBalance(*config);
}

std::optional<BusinessRequirements> Balance::GetRequirements(std::string_view businessKey) const {
    const BusinessConfig* config = Find(businessKey);
    if (config == nullptr) {
        return std::nullopt;
    }
    return BusinessRequirements{config->UpgradedCarRequirement};
}

void Balance::AddOneUpgradeFor(BusinessBalance& balance) {
    const std::uint32_t level = balance.Level();
    double cost = balance.FirstUpgradeCost();
    double growth = balance.FirstUpgradeIncomeGrowth();
    if (level != 0) {
        // std::nearbyint rounds half to even in the default rounding mode.
        cost = std::nearbyint(balance.NextLevelCost() * CostMultiplierDelta);
        growth = balance.NextLevelIncome() - balance.Income();
        if (level % X2IncomeGrowthAfterUpgradesCount == 0) {
            growth *= 2.0;
        }
    }
    balance.Upgrade(cost, balance.NextLevelIncome() + growth);
}

}  // namespace BusinessSystem
