/*
 * Makes a timer for each held item of the category and keeps the one with the largest remainder.
 */
#include "ui/items/timers/LongestCategoryTimer.h"

#include "values/Assert.h"

namespace TimerView {

LongestCategoryTimer::LongestCategoryTimer(std::shared_ptr<ITimerFactory> timerFactory,
                                           std::shared_ptr<const GameCore::Inventory> inventory,
                                           std::string category)
    : m_TimerFactory(std::move(timerFactory)),
      m_Inventory(std::move(inventory)),
      m_Category(std::move(category)) {
    DebugUtils::Assert::IsNotNull(m_TimerFactory);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

// Items without a timer are skipped; null comes back when nothing held has one. The previous timer
// has no say, even in a tie.
TimerPtr LongestCategoryTimer::GetCurrentTimer(const TimerPtr&) {
    TimerPtr longest;
    // With remainders of 3, 5 and 5 the second item wins: 5 beats 3, and the last 5 is not
    // greater.
    for (const auto& item : m_Inventory->GetItemsInCategory(m_Category)) {
        TimerPtr timer = m_TimerFactory->Create(item->Name());
        // The number alone decides, whatever its unit; a tie keeps the first.
        if (timer != nullptr &&
            (longest == nullptr || timer->PeriodsRemain().Value > longest->PeriodsRemain().Value)) {
            longest = std::move(timer);
        }
    }
    return longest;
}

}  // namespace TimerView
