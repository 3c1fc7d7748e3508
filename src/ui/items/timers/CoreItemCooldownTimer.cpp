/*
 * Presents the shared cooldown as the timer of one named item, and can end it early through the
 * controller.
 */
#include "ui/items/timers/CoreItemCooldownTimer.h"

#include <chrono>

#include "values/Assert.h"

namespace TimerView {

CoreItemCooldownTimer::CoreItemCooldownTimer(std::string itemName,
                                             std::shared_ptr<const ItemsCooldown::Cooldown> cooldown,
                                             std::shared_ptr<ItemsCooldown::CooldownController> controller)
    : m_ItemName(std::move(itemName)), m_Cooldown(std::move(cooldown)), m_Controller(std::move(controller)) {
    // Only the cooldown is required; without a controller, Activate does nothing.
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

bool CoreItemCooldownTimer::IsActive() const {
    // The cooldown holds one item name at a time, so a running one may belong to another item.
    return m_Cooldown->IsActive() && m_Cooldown->GetItemName() == m_ItemName;
}

ProjectUtils::Duration CoreItemCooldownTimer::PeriodsRemain() const {
    // Whole seconds, cut off: 1.9 s gives 1 and 0.4 s gives 0.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_Cooldown->GetRemainTime()).count();
    if (seconds <= 0) {
        return ProjectUtils::Duration::Seconds(0);
    }
    // Long waits stop one below UnlimitedValue, so they cannot read as unlimited.
    constexpr long long Max = ProjectUtils::Duration::UnlimitedValue - 1;
    return ProjectUtils::Duration::Seconds(static_cast<std::uint32_t>(seconds < Max ? seconds : Max));
}

void CoreItemCooldownTimer::Activate() {
    // Clearing the cooldown alone would lose the held price and never give the item.
    if (m_Controller != nullptr && IsActive()) {
        m_Controller->Finish(m_ItemName);
    }
}

}  // namespace TimerView
