/*
 * Makes an ExperienceTimer whose target is the duration in the item's own record.
 */
#include "ui/items/timers/factories/EducationItemTimerFactory.h"

#include "ui/items/timers/ExperienceTimer.h"
#include "values/Assert.h"

namespace TimerView {

EducationItemTimerFactory::EducationItemTimerFactory(
    std::shared_ptr<GameCore::IExperienceReporter> experience,
    std::shared_ptr<const GameCore::Inventory> inventory)
    : m_Experience(std::move(experience)), m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Experience);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

TimerPtr EducationItemTimerFactory::Create(const GameItemsSettings::Item& item) {
    // ExperienceTimer asserts a duration other than zero, so a zero is turned away here and the
    // item has no timer.
    if (item.Duration == 0) {
        return nullptr;
    }
    return std::make_shared<ExperienceTimer>(item.Name, m_Inventory, m_Experience, item.Duration);
}

}  // namespace TimerView
