/*
 * Holds the income of the current level plus the cost and income of the next, whose values the
 * caller supplies.
 */
#include "economy/model/BusinessBalance.h"

#include <utility>

namespace BusinessSystem {

BusinessBalance::BusinessBalance(BusinessConfig config)
    : m_Config(std::move(config)),
      m_NextLevelCost(m_Config.FirstLevelCost),
      m_NextLevelIncome(m_Config.FirstLevelIncome) {}

void BusinessBalance::Upgrade(double nextLevelCost, double nextLevelIncome) {
    // Must come before m_NextLevelIncome is overwritten: with income 10 and next 15, the income
    // becomes 15.
    m_Income = m_NextLevelIncome;
    m_NextLevelCost = nextLevelCost;
    m_NextLevelIncome = nextLevelIncome;
    ++m_Level;
}

void BusinessBalance::Restore(std::uint32_t level, double income, double nextLevelCost,
                              double nextLevelIncome) {
    m_Level = level;
    m_Income = income;
    m_NextLevelCost = nextLevelCost;
    m_NextLevelIncome = nextLevelIncome;
}

}  // namespace BusinessSystem
