/*
 * Implements three day-driven components over shared state: two act at a month's beginning with
 * changes from WelfareDynamic, the third raises the age at a year's beginning. On other days they
 * do nothing. Age and health feed the decays, so the order in which the components run on a shared
 * day affects the numbers.
 */
#include "core/welfare/WelfareComponents.h"

#include "values/Assert.h"

namespace GameCore {

LifeComponent::LifeComponent(std::shared_ptr<LifeTime> lifeTime, std::shared_ptr<WelfareDynamic> dynamic)
    : m_LifeTime(std::move(lifeTime)), m_Dynamic(std::move(dynamic)) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    DebugUtils::Assert::IsNotNull(m_Dynamic);
}

void LifeComponent::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfMonth()) {
        // Worked out at this moment: if health has already changed today, the installed life decay
        // uses the new health.
        m_LifeTime->AddLifeEnergy(m_Dynamic->GetLifeTimePerMonthValue());
    }
}

WelfareComponent::WelfareComponent(std::shared_ptr<Welfare> health, std::shared_ptr<Welfare> happiness,
                                   std::shared_ptr<WelfareDynamic> dynamic)
    : m_Health(std::move(health)), m_Happiness(std::move(happiness)), m_Dynamic(std::move(dynamic)) {
    DebugUtils::Assert::IsNotNull(m_Health);
    DebugUtils::Assert::IsNotNull(m_Happiness);
    DebugUtils::Assert::IsNotNull(m_Dynamic);
}

void WelfareComponent::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfMonth()) {
        NextMonth();
    }
}

void WelfareComponent::NextMonth() {
    const double health = m_Dynamic->GetHealthPerMonthValue();
    const double happiness = m_Dynamic->GetHappinessPerMonthValue();
    // Added only after both reads, since the new health would otherwise change the happiness
    // decay.
    m_Health->Add(health);
    m_Happiness->Add(happiness);
}

AgeComponent::AgeComponent(std::shared_ptr<LifeTime> lifeTime) : m_LifeTime(std::move(lifeTime)) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
}

void AgeComponent::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfYear()) {
        m_LifeTime->NextYear(1);
    }
}

}  // namespace GameCore
