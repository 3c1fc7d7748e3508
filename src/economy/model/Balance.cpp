/*
 * Computes what a business costs and earns at each level from its row of prices. AddOneUpgradeFor
 * holds the rule for a single step, and BuildCurve repeats it from level 0 until the numbers run
 * out. CurveOf keeps the results, so RaiseToLevel and LastLevel read from a finished list. Because
 * both ways use the same step, a restored balance equals one upgraded level by level.
 */
#include "economy/model/Balance.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace BusinessSystem {

// The size is taken from the member, as the parameter has been moved from; this needs m_Configs
// declared before m_Curves.
Balance::Balance(std::vector<BusinessConfig> configs)
    : m_Configs(std::move(configs)), m_Curves(m_Configs.size()) {}

// The pointer leads into m_Configs, which lets CurveOf turn it into an index. Of two rows with one
// name the first wins.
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
    // These two hold for level 0 alone, where the step is the purchase and the row gives the first
    // upgrade's price and growth.
    double cost = balance.FirstUpgradeCost();
    double growth = balance.FirstUpgradeIncomeGrowth();
    if (level != 0) {
        // std::nearbyint rounds half to even in the default rounding mode.
        cost = std::nearbyint(balance.NextLevelCost() * CostMultiplierDelta);
        // The growth is not stored but taken from the two incomes. At level 15 with incomes 80 and
        // 85 it is 5, doubled to 10, so level 16 earns 85 and the next 95.
        growth = balance.NextLevelIncome() - balance.Income();
        if (level % X2IncomeGrowthAfterUpgradesCount == 0) {
            growth *= 2.0;
        }
    }
    balance.Upgrade(cost, balance.NextLevelIncome() + growth);
}

Balance::Curve Balance::BuildCurve(const BusinessConfig& config) {
    Curve curve;
    BusinessBalance balance(config);
    // The step runs before the test, so a curve has at least level 1, and its last entry is the
    // one with the infinite price or income.
    do {
        AddOneUpgradeFor(balance);
        curve.push_back({balance.Income(), balance.NextLevelCost(), balance.NextLevelIncome()});
    } while (std::isfinite(balance.NextLevelCost()) && std::isfinite(balance.NextLevelIncome()) &&
             balance.Level() < MaxLevel);
    return curve;
}

const Balance::Curve& Balance::CurveOf(const BusinessConfig& config) const {
    const BusinessConfig* row = Find(config.Name);
    // The name alone is not enough: the curve depends on these four prices, so a row that differs
    // in one of them must not get the stored curve.
    if (row != nullptr && row->FirstLevelCost == config.FirstLevelCost &&
        row->FirstLevelIncome == config.FirstLevelIncome &&
        row->FirstUpgradeCost == config.FirstUpgradeCost &&
        row->FirstUpgradeIncomeGrowth == config.FirstUpgradeIncomeGrowth) {
        auto& curve = m_Curves[static_cast<std::size_t>(row - m_Configs.data())];
        if (!curve) {
            curve = std::make_shared<const Curve>(BuildCurve(*row));
        }
        return *curve;
    }
    if (!m_OtherCurve || m_OtherName != config.Name) {
        m_OtherCurve = std::make_shared<const Curve>(BuildCurve(config));
        m_OtherName = config.Name;
    }
    return *m_OtherCurve;
}

std::uint32_t Balance::LastLevel(const BusinessConfig& config) const {
    return static_cast<std::uint32_t>(CurveOf(config).size());
}

std::uint32_t Balance::RaiseToLevel(BusinessBalance& balance, std::uint32_t level) const {
    if (level <= balance.Level()) {
        return balance.Level();
    }
    const Curve& curve = CurveOf(balance.Config());
    const std::uint32_t reached = std::min(level, static_cast<std::uint32_t>(curve.size()));
    if (reached <= balance.Level()) {
        return balance.Level();
    }
    // Entry 0 is level 1: raising to level 3 reads entry 2.
    const LevelPoint& point = curve[reached - 1];
    balance.Restore(reached, point.Income, point.NextLevelCost, point.NextLevelIncome);
    return reached;
}

}  // namespace BusinessSystem
