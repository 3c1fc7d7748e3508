/*
 * Turns the one shared cooldown into a category's timer. On each update it reads the cooldown's
 * item name, looks up that item's category and asks the factory for a timer only if the category
 * is listed.
 */
#include "ui/items/timers/CoreItemCategoryCooldownTimer.h"

#include "values/Assert.h"

namespace TimerView {

CoreItemCategoryCooldownTimer::CoreItemCategoryCooldownTimer(
    std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<const CoreItems::InventoryLibrary> library,
    std::shared_ptr<const ItemsCooldown::Cooldown> cooldown, std::vector<std::string> categories)
    : m_TimerFactory(std::move(timerFactory)),
      m_Library(std::move(library)),
      m_Cooldown(std::move(cooldown)),
      m_Categories(categories.begin(), categories.end()) {
    DebugUtils::Assert::IsNotNull(m_TimerFactory);
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

TimerPtr CoreItemCategoryCooldownTimer::GetCurrentTimer(const TimerPtr&) {
    const std::string& name = m_Cooldown->GetItemName();
    if (name.empty()) {
        return nullptr;
    }
    auto item = m_Library->GetItem(name);
    // An item the library does not know counts as belonging to no category, so there is no timer
    // for it.
    if (item == nullptr || !m_Categories.contains(item->Category)) {
        return nullptr;
    }
    return m_TimerFactory->Create(name);
}

}  // namespace TimerView
