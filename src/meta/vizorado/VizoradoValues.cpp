/*
 * Keeps the coins per tap and the cooldown, and works out how far an upgrade raises them. Upgrade
 * takes the growth from the counter, adds it to the income and lengthens the cooldown by a fixed
 * step. The constructor sets neither total, so Reset has to run before the first Upgrade for them
 * to begin at the start values.
 */
#include "meta/vizorado/VizoradoValues.h"

#include "values/Assert.h"

namespace Vizorado {

using ProjectUtils::BigNumber;

UpgradeValuesCounter::UpgradeValuesCounter(
    std::vector<std::shared_ptr<const IUpgradeValuesCounterComponent>> components, BigNumber startValue,
    BigNumber minIncomeGrowth)
    : m_Components(std::move(components)), m_StartValue(startValue), m_MinIncomeGrowth(minIncomeGrowth) {
    DebugUtils::Assert::IsTrue(startValue > BigNumber::Zero && minIncomeGrowth > BigNumber::Zero);
}

BigNumber UpgradeValuesCounter::GetNextIncomeGrowth() const {
    BigNumber growth = BigNumber::Zero;
    for (const auto& component : m_Components) {
        growth += component->GetNextIncomeGrowth();
    }
    // With a minimum of 5, components giving 2 and 1 yield 5, while 4 and 3 yield 7.
    return growth > m_MinIncomeGrowth ? growth : m_MinIncomeGrowth;
}

VizoradoValues::VizoradoValues(platform::TimeSpan startCooldown, platform::TimeSpan cooldownIncreaseValue,
                               int autoClicksCountPerSecond,
                               std::shared_ptr<const UpgradeValuesCounter> counter,
                               std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher)
    : m_StartCooldown(startCooldown),
      m_CooldownIncreaseValue(cooldownIncreaseValue),
      m_AutoClicksCountPerSecond(autoClicksCountPerSecond),
      m_Counter(std::move(counter)),
      m_Dispatcher(std::move(dispatcher)) {}

void VizoradoValues::Upgrade() {
    m_IncomePerClick += m_Counter->GetNextIncomeGrowth();
    m_Cooldown += m_CooldownIncreaseValue;
    // Posted last, so a listener that reads the values finds both already raised.
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
}

void VizoradoValues::Reset(BigNumber incomePerClick, platform::TimeSpan cooldown) {
    m_IncomePerClick = incomePerClick > BigNumber::Zero ? incomePerClick : m_Counter->GetStartIncome();
    m_Cooldown = cooldown > platform::TimeSpan::zero() ? cooldown : m_StartCooldown;
}

}  // namespace Vizorado
