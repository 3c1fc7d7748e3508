#pragma once

#include <cstdint>

#include "economy/catalogue/BusinessConfig.h"

namespace BusinessSystem {

// Cost and income of one business at its current level; rebuilt at every load, never saved.
class BusinessBalance {
public:
    // One game day of real game time.
    static constexpr platform::TimeSpan GameDayDuration = std::chrono::seconds(1);

    explicit BusinessBalance(BusinessConfig config);

    const BusinessConfig& Config() const { return m_Config; }
    std::uint32_t Level() const { return m_Level; }
    double Income() const { return m_Income; }
    double NextLevelCost() const { return m_NextLevelCost; }
    double NextLevelIncome() const { return m_NextLevelIncome; }
    double NextLevelIncomeGrowth() const { return m_NextLevelIncome - m_Income; }
    std::uint32_t IncomeCooldownInGameDays() const {
        return static_cast<std::uint32_t>(m_Config.IncomeCooldown / GameDayDuration);
    }
    double ManagerCost() const { return m_Config.ManagerCost; }
    platform::TimeSpan UnlockCooldown() const { return m_Config.UnlockCooldown; }
    double FirstUpgradeCost() const { return m_Config.FirstUpgradeCost; }
    double FirstUpgradeIncomeGrowth() const { return m_Config.FirstUpgradeIncomeGrowth; }

    // The income becomes the old next income, the level grows by one.
    void Upgrade(double nextLevelCost, double nextLevelIncome);
    // Stands at a level of its curve, as the upgrades up to it leave it.
    void Restore(std::uint32_t level, double income, double nextLevelCost, double nextLevelIncome);

private:
    BusinessConfig m_Config;
    std::uint32_t m_Level = 0;
    double m_Income = 0.0;
    double m_NextLevelCost = 0.0;
    double m_NextLevelIncome = 0.0;
};

}  // namespace BusinessSystem
