/*
 * At a month's beginning takes the changes of health and happiness from WelfareDynamic and adds
 * them to the shared Welfare objects, which keep the results in range.
 */
#include "core/welfare/WelfareComponent.h"

#include <memory>

#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareDynamic.h"
#include "values/Assert.h"

namespace GameCore {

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
    // Read both before adding either: with the installed decays each value's loss depends on the
    // other, so adding health first would alter the happiness change.
    const double health = m_Dynamic->GetHealthPerMonthValue();
    const double happiness = m_Dynamic->GetHappinessPerMonthValue();
    m_Health->Add(health);
    m_Happiness->Add(happiness);
}

}  // namespace GameCore
