/*
 * Keeps one cached level for the pair of health and happiness alerts. The constructor fills it,
 * Update refreshes both alerts and then recomputes it, and readers see the stored value until the
 * next Update.
 */
#include "ui/alerts/welfare/WelfareAlertGroup.h"

#include <algorithm>

#include "values/Assert.h"

namespace GameView {

WelfareAlertGroup::WelfareAlertGroup(std::shared_ptr<IAlert> health, std::shared_ptr<IAlert> happiness,
                                     std::shared_ptr<IAlert> lifeTime)
    : m_Health(std::move(health)), m_Happiness(std::move(happiness)), m_LifeTime(std::move(lifeTime)) {
    DebugUtils::Assert::IsTrue(m_Health != nullptr);
    DebugUtils::Assert::IsTrue(m_Happiness != nullptr);
    DebugUtils::Assert::IsTrue(m_LifeTime != nullptr);
    m_CurrentLevel = Evaluate();
}

std::uint32_t WelfareAlertGroup::Evaluate() const {
    const std::uint32_t health = m_Health ? m_Health->CurrentLevel() : 0;
    const std::uint32_t happiness = m_Happiness ? m_Happiness->CurrentLevel() : 0;
    return std::max(health, happiness);
}

bool WelfareAlertGroup::Update() {
    if (m_Health) {
        m_Health->Update();
    }
    if (m_Happiness) {
        m_Happiness->Update();
    }
    // Both alerts are refreshed by now. Levels 1 and 0 turning into 1 and 3 move the maximum from
    // 1 to 3 and return true; a fall is stored too but returns false.
    const std::uint32_t previous = m_CurrentLevel;
    m_CurrentLevel = Evaluate();
    return m_CurrentLevel > previous;
}

}  // namespace GameView
